#pragma once

// A closest-hit ray query that names the collider it hit.

#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

class ClosestColliderRay final : public btCollisionWorld::RayResultCallback {
  public:
    ClosestColliderRay(const btVector3& from, const btVector3& to, const btCollisionObject* skip,
                       bool hit_triggers);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normal_in_world) override;

    btVector3 from, to;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
    ColliderRec* collider = nullptr;

  private:
    const btCollisionObject* skip_;
};

}  // namespace hp::physics_detail
