/*
 * Finds the closest collider along a line segment. The broadphase hands RayQuery the objects whose
 * bounds the ray crosses; boxes and spheres are solved here, compounds child by child, and other
 * shapes by Bullet's own ray test. Each test reports a fraction of the segment, 0 at `from` and 1
 * at `to`, so offer can compare hits from different shapes directly. WorldState::raycast turns the
 * winning fraction into a distance and the record into its collider and body.
 */
#include "platform/physics/ray.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>
#include <utility>

#include "platform/physics/bullet_math.hpp"
#include "platform/physics/rigid_body.hpp"

namespace hp::physics_detail {

namespace {

// Visits the objects whose bounds the ray crosses and keeps the closest hit.
class RayQuery final : public btBroadphaseRayCallback {
  public:
    // Besides the filter, this fills in the inverse direction, signs and length that Bullet's
    // broadphase reads while walking its tree. `from` and `to` must differ, because the direction
    // between them is normalized.
    RayQuery(const btVector3& from, const btVector3& to, const btCollisionObject* skip,
             bool hit_triggers)
        : from_(from), to_(to), skip_(skip) {
        group_ = kRaySolid | (hit_triggers ? kRayTrigger : 0);
        mask_ = kStaticSolid | kBodySolid | (hit_triggers ? kStaticTrigger | kBodyTrigger : 0);
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge value in place of a division by
            // zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Both sides must agree: the object's group has to be in the ray's mask, and the ray's
        // group in the object's mask.
        if (!(proxy->m_collisionFilterGroup & mask_) || !(group_ & proxy->m_collisionFilterMask))
            return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == skip_) return true;
        if (const ObjectTag* tag = tag_of(object))
            test(object, *tag, object->getWorldTransform(), *object->getCollisionShape(), -1);
        return true;
    }

    RayHit hit;

  private:
    void test(const btCollisionObject* object, const ObjectTag& tag, const btTransform& pose,
              const btCollisionShape& shape, int child) {
        switch (shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                box(object, tag, pose, static_cast<const btBoxShape&>(shape), child);
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                sphere(object, tag, pose, static_cast<const btSphereShape&>(shape), child);
                break;
            // The child's index goes along with the hit, since the tag needs it to tell which
            // collider that child came from; -1 stands for an object whose shape is not a
            // compound.
            case COMPOUND_SHAPE_PROXYTYPE: {
                const auto& compound = static_cast<const btCompoundShape&>(shape);
                for (int i = 0; i < compound.getNumChildShapes(); ++i)
                    test(object, tag, pose * compound.getChildTransform(i),
                         *compound.getChildShape(i), i);
                break;
            }
            default:
                other(object, tag, pose, shape, child);
                break;
        }
    }

    // Slabs, in the box's own frame.
    void box(const btCollisionObject* object, const ObjectTag& tag, const btTransform& pose,
             const btBoxShape& shape, int child) {
        const btVector3 p = pose.invXform(from_);
        // Left unnormalized, so that the slab distances below come out as fractions of the
        // segment. The transposed basis is the inverse rotation.
        const btVector3 d = pose.getBasis().transpose() * (to_ - from_);
        const btVector3 half = shape.getHalfExtentsWithMargin();
        // Starting from 0 and 1 clips the result to the segment. For a box of half size 1 at the
        // origin and a ray from x = -5 to x = 5, the x slab gives 0.4 and 0.6, so the hit is at
        // 0.4 with normal (-1, 0, 0).
        float enter = 0, leave = 1;
        int face = -1;
        float side = 0;
        for (int a = 0; a < 3; ++a) {
            // Parallel to this pair of faces: the ray misses if it starts outside them, otherwise
            // the axis sets no limit.
            if (std::fabs(d[a]) < 1e-12f) {
                if (p[a] < -half[a] || p[a] > half[a]) return;
                continue;
            }
            float t0 = (-half[a] - p[a]) / d[a], t1 = (half[a] - p[a]) / d[a];
            float s = -1;  // entering through the face on the negative side
            if (t0 > t1) {
                std::swap(t0, t1);
                s = 1;
            }
            // Stays false on all axes when the ray starts inside the box or on the face it enters
            // by; `face` is then still -1 and the hit is at fraction 0.
            if (t0 > enter) {
                enter = t0;
                face = a;
                side = s;
            }
            leave = std::min(leave, t1);
            if (enter > leave) return;
        }
        btVector3 normal = -(to_ - from_).normalized();  // starting inside
        if (face >= 0) {
            btVector3 n(0, 0, 0);
            n[face] = side;
            normal = pose.getBasis() * n;
        }
        offer(enter, normal, object, tag, child);
    }

    void sphere(const btCollisionObject* object, const ObjectTag& tag, const btTransform& pose,
                const btSphereShape& shape, int child) {
        const btVector3 d = to_ - from_;
        const btVector3 m = from_ - pose.getOrigin();
        const float r = shape.getRadius();
        // Solves a*t^2 + 2*b*t + c = 0 for the nearer root. With radius 1, centre x = 5 and a ray
        // from x = 0 to x = 10: a = 100, b = -50, c = 24, disc = 100 and t = (50 - 10) / 100 =
        // 0.4.
        const float a = d.dot(d), b = m.dot(d), c = m.dot(m) - r * r;
        // Starting outside and heading away from the centre cannot hit.
        if (c > 0 && b > 0) return;
        const float disc = b * b - a * c;
        if (disc < 0 || a == 0) return;
        // A start inside the sphere puts the nearer root behind it; clamping makes that a hit at
        // the start point.
        const float t = std::max((-b - std::sqrt(disc)) / a, 0.0f);
        if (t > 1) return;
        btVector3 normal = from_ + d * t - pose.getOrigin();
        // The difference vanishes when the ray starts at the centre, so the normal then faces back
        // along the ray.
        normal = normal.fuzzyZero() ? -d.normalized() : normal.normalized();
        offer(t, normal, object, tag, child);
    }

    void other(const btCollisionObject* object, const ObjectTag& tag, const btTransform& pose,
               const btCollisionShape& shape, int child) {
        // A fresh result for each shape, so it knows nothing of earlier hits; offer does the
        // comparison. Its fraction runs over the same segment as the other tests' t.
        btCollisionWorld::ClosestRayResultCallback result(from_, to_);
        result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                        btTransform(btQuaternion::getIdentity(), to_),
                                        const_cast<btCollisionObject*>(object), &shape, pose,
                                        result);
        if (result.hasHit())
            offer(result.m_closestHitFraction, result.m_hitNormalWorld.normalized(), object, tag,
                  child);
    }

    void offer(float t, const btVector3& normal, const btCollisionObject* object,
               const ObjectTag& tag, int child) {
        // An empty `hit.collider` means nothing was found yet, so the fraction counts only once it
        // is set. On a tie the earlier hit stays.
        if (hit.collider && t >= hit.fraction) return;
        ColliderRec* rec = tag.shape_at(child);
        // Checked before anything is written, so a collider that is gone cannot hide a live one
        // behind it.
        if (!rec || !rec->c) return;  // gone since the last step
        hit.fraction = t;
        hit.point = from_.lerp(to_, t);
        hit.normal = normal;
        hit.object = object;
        hit.collider = rec;
    }

    btVector3 from_, to_;
    const btCollisionObject* skip_;
    int group_, mask_;
};

}  // namespace

RayHit cast_ray(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                const btCollisionObject* skip, bool hit_triggers) {
    RayQuery query(from, to, skip, hit_triggers);
    // The cast is needed because Bullet's rayTest is not a const method. On a miss the returned
    // hit has no collider.
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, query);
    return query.hit;
}

std::optional<RaycastHit> WorldState::raycast(Vec3 origin, Vec3 direction, float max_distance,
                                              bool hit_triggers) const {
    Vec3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused too.
    if (dir.length_sq() == 0 || !(max_distance > 0)) return std::nullopt;
    btVector3 from = to_bt(origin), to = to_bt(origin + dir * max_distance);
    RayHit ray = cast_ray(*world, from, to, nullptr, hit_triggers);
    if (!ray.collider) return std::nullopt;
    RaycastHit hit;
    hit.point = to_hp(ray.point);
    hit.normal = to_hp(ray.normal);
    // `dir` has unit length, so the segment is max_distance long: fraction 0.4 of 20 is a distance
    // of 8.
    hit.distance = ray.fraction * max_distance;
    hit.collider = ray.collider->c;
    // The collider's own body, also when it rides in another body's compound.
    hit.body = ray.collider->owner ? ray.collider->owner->rb : nullptr;
    return hit;
}

}  // namespace hp::physics_detail
