#pragma once

namespace hp {

class TypeRegistry;

// The population stand-in's scene-facing types. Needs the core types.
void register_population_types(TypeRegistry& registry);

}  // namespace hp
