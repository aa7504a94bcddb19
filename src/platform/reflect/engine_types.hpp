#pragma once

namespace hp {

class TypeRegistry;

// Component, Behaviour, Collider and Transform: the bases every other type
// derives from. Must run before any other registration.
void register_core_types(TypeRegistry& registry);

}  // namespace hp
