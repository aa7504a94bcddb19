#pragma once

namespace hp {

class TypeRegistry;

// The engine's own components (UI widgets, audio, rendering state,
// animation) with their scene field names and operations. Runs after
// register_core_types.
void register_engine_components(TypeRegistry& registry);

}  // namespace hp
