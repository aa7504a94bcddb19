#pragma once

// Bullet shapes built from collider shape descriptions.

#include <memory>

#include "platform/physics/world_state.hpp"

class btCollisionShape;

namespace hp::physics_detail {

// The shape of a box, sphere or capsule collider at the given overall scale.
std::unique_ptr<btCollisionShape> make_shape(const ColliderDesc& desc, Vec3 scale);

// Inertia of a body of `mass` whose solid shapes are in `compound`; a body
// without solid shapes turns like a ball of half a metre.
btVector3 body_inertia(const btCompoundShape& compound, float mass);

}  // namespace hp::physics_detail
