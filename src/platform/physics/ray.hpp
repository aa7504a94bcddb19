#pragma once

// Closest-hit ray queries that name the collider they hit. Boxes, spheres and
// compounds of them are intersected exactly (Bullet's own ray test against
// convex shapes is an iterative approximation, off by millimetres, which
// shakes a suspension standing on it); other shapes go to Bullet.

#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

struct RayHit {
    float fraction = 1;  // of the way from `from` to `to`
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};  // unit, facing the ray
    const btCollisionObject* object = nullptr;
    ColliderRec* collider = nullptr;  // null: nothing hit
};

// Solids only unless `hit_triggers`; `skip` (a body's own object) is passed over.
RayHit cast_ray(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                const btCollisionObject* skip, bool hit_triggers);

}  // namespace hp::physics_detail
