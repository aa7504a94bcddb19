#pragma once

namespace hp {

class TypeRegistry;

// RigidBody, the colliders and HingeJoint, under the names scene files and
// scripts use. Needs the core types (Component, Collider) registered first.
void register_physics_types(TypeRegistry& registry);

}  // namespace hp
