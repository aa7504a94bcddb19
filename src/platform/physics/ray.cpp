#include "platform/physics/ray.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/bullet_math.hpp"
#include "platform/physics/rigid_body.hpp"

namespace hp::physics_detail {

ClosestColliderRay::ClosestColliderRay(const btVector3& from_, const btVector3& to_,
                                       const btCollisionObject* skip, bool hit_triggers)
    : from(from_), to(to_), skip_(skip) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m_collisionFilterGroup = kRaySolid | (hit_triggers ? kRayTrigger : 0);
    m_collisionFilterMask =
        kStaticSolid | kBodySolid | (hit_triggers ? kStaticTrigger | kBodyTrigger : 0);
}

bool ClosestColliderRay::needsCollision(btBroadphaseProxy* proxy) const {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    return static_cast<const btCollisionObject*>(proxy->m_clientObject) != skip_;
}

btScalar ClosestColliderRay::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                             bool normal_in_world) {
    const ObjectTag* tag = tag_of(result.m_collisionObject);
    int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* rec = tag ? tag->shape_at(index) : nullptr;
    if (!rec || !rec->c) return m_closestHitFraction;  // gone since the last step
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider = rec;
    normal = normal_in_world
                 ? result.m_hitNormalLocal
                 : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    point.setInterpolate3(from, to, result.m_hitFraction);
    return result.m_hitFraction;
}

std::optional<RaycastHit> WorldState::raycast(Vec3 origin, Vec3 direction, float max_distance,
                                              bool hit_triggers) const {
    Vec3 dir = direction.normalized();
    if (dir.length_sq() == 0 || !(max_distance > 0)) return std::nullopt;
    btVector3 from = to_bt(origin), to = to_bt(origin + dir * max_distance);
    ClosestColliderRay ray(from, to, nullptr, hit_triggers);
    world->rayTest(from, to, ray);
    if (!ray.collider) return std::nullopt;
    RaycastHit hit;
    hit.point = to_hp(ray.point);
    hit.normal = to_hp(ray.normal.normalized());
    hit.distance = ray.m_closestHitFraction * max_distance;
    hit.collider = ray.collider->c;
    const ObjectTag* tag = tag_of(ray.m_collisionObject);
    hit.body = tag && tag->body ? tag->body->rb : nullptr;
    return hit;
}

}  // namespace hp::physics_detail
