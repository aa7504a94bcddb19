#include "platform/physics/trigger_dispatch.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

namespace {

constexpr int kMaxChildren = 64;  // one bit each in the pair's answer

// How far apart two boxes are along the best of their 15 separating axes:
// positive, apart by at least that much; negative, overlapping along every
// axis (the boxes intersect).
float box_gap(const btVector3& ha, const btTransform& ta, const btVector3& hb,
              const btTransform& tb) {
    const btMatrix3x3 r = ta.getBasis().transposeTimes(tb.getBasis());  // b's axes in a's frame
    const btVector3 t = ta.getBasis().transpose() * (tb.getOrigin() - ta.getOrigin());
    btMatrix3x3 abs_r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) abs_r[i][j] = std::fabs(r[i][j]);
    float gap = -BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * abs_r[i][0] + hb[1] * abs_r[i][1] + hb[2] * abs_r[i][2];
        gap = std::max(gap, std::fabs(t[i]) - ha[i] - rb);
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * abs_r[0][j] + ha[1] * abs_r[1][j] + ha[2] * abs_r[2][j];
        const float d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        gap = std::max(gap, std::fabs(d) - ra - hb[j]);
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Axis a_i x b_j, of length sin(angle): edges near parallel give none.
            const float length = std::sqrt(std::max(0.0f, 1 - r[i][j] * r[i][j]));
            if (length < 1e-4f) continue;
            const float ra = ha[i1] * abs_r[i2][j] + ha[i2] * abs_r[i1][j];
            const float rb = hb[j1] * abs_r[i][j2] + hb[j2] * abs_r[i][j1];
            const float d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            gap = std::max(gap, (std::fabs(d) - ra - rb) / length);
        }
    }
    return gap;
}

// The shapes overlap (touching is not overlapping), with their margins: a
// box's support points are its true corners.
bool overlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
             const btTransform& tb) {
    if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Two boxes: the separating axes settle the clear cases at a fraction of
        // GJK's cost. The boxes with their margins hold the rounded boxes GJK
        // tests, and their cores lie inside them; only the last millimetre is
        // left to GJK, so the answers are GJK's.
        constexpr float kClear = 1e-3f;
        const auto& ba = static_cast<const btBoxShape&>(a);
        const auto& bb = static_cast<const btBoxShape&>(b);
        if (box_gap(ba.getHalfExtentsWithMargin(), ta, bb.getHalfExtentsWithMargin(), tb) > kClear)
            return false;
        if (box_gap(ba.getHalfExtentsWithoutMargin(), ta, bb.getHalfExtentsWithoutMargin(), tb) <
            -kClear)
            return true;
    }
    btGjkEpaSolver2::sResults r;
    const btVector3 guess = tb.getOrigin() - ta.getOrigin();
    if (btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, r))
        return r.distance < a.getMargin() + b.getMargin();
    return r.status == btGjkEpaSolver2::sResults::Penetrating;
}

bool is_trigger(const btCollisionObject* o) {
    const ObjectTag* t = tag_of(o);
    return t && t->trigger;
}

bool pairs(const CollisionLayers& layers, const ColliderRec* a, const ColliderRec* b) {
    return a && b && layers.pairs(a->desc.layer, b->desc.layer);
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* config,
                                     const CollisionLayers& layers)
    : btCollisionDispatcher(config), layers_(layers) {
    setNearCallback(&TriggerDispatcher::near);
}

bool TriggerDispatcher::decided_here(const btBroadphasePair& pair) {
    return !pair.m_algorithm &&
           (is_trigger(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)) ||
            is_trigger(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)));
}

std::uint64_t TriggerDispatcher::key(const btBroadphasePair& pair) {
    const auto a = static_cast<std::uint32_t>(pair.m_pProxy0->m_uniqueId);
    const auto b = static_cast<std::uint32_t>(pair.m_pProxy1->m_uniqueId);
    return std::uint64_t{a} << 32 | b;
}

std::uint64_t TriggerDispatcher::overlap_bits(const btBroadphasePair& pair) const {
    if (!pair.m_internalInfo1) return 0;
    const auto it = bits_.find(key(pair));
    return it == bits_.end() ? 0 : it->second;
}

void TriggerDispatcher::store(btBroadphasePair& pair, std::uint64_t bits) {
    if (bits) bits_[key(pair)] = bits;
    // Any non-null word marks the pair as answered; the pair never reads through it.
    pair.m_internalInfo1 = bits ? this : nullptr;
}

void TriggerDispatcher::keep_last(btBroadphasePair& pair) {
    if (!pair.m_internalInfo1) return;
    const auto it = last_.find(key(pair));
    if (it != last_.end()) bits_[it->first] = it->second;
}

void TriggerDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* cache,
                                                  const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    last_.swap(bits_);
    bits_.clear();
    btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, dispatcher);
    last_.clear();
}

void TriggerDispatcher::near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool first_is_trigger = is_trigger(o0);
    if (pair.m_algorithm || (!first_is_trigger && !is_trigger(o1)))
        return defaultNearCallback(pair, dispatcher, info);
    const btCollisionObject* trigger = first_is_trigger ? o0 : o1;
    const btCollisionObject* other = first_is_trigger ? o1 : o0;
    const btCollisionShape* shape = other->getCollisionShape();
    const auto* compound =
        shape->isCompound() ? static_cast<const btCompoundShape*>(shape) : nullptr;
    if ((compound && compound->getNumChildShapes() > kMaxChildren) ||
        !trigger->getCollisionShape()->isConvex() || (!compound && !shape->isConvex()))
        return defaultNearCallback(pair, dispatcher, info);  // a manifold, as for solids
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    // Both asleep: not tested this step, the last answer stands.
    if (!dispatcher.needsCollision(o0, o1)) return self.keep_last(pair);

    const auto& trigger_shape = *static_cast<const btConvexShape*>(trigger->getCollisionShape());
    const btTransform& trigger_pose = trigger->getWorldTransform();
    const ObjectTag* trigger_tag = tag_of(trigger);
    const ObjectTag* other_tag = tag_of(other);
    const ColliderRec* trigger_rec = trigger_tag ? trigger_tag->shape_at(0) : nullptr;
    std::uint64_t bits = 0;
    if (!compound) {
        if (pairs(self.layers_, trigger_rec, other_tag ? other_tag->shape_at(0) : nullptr) &&
            overlap(trigger_shape, trigger_pose, *static_cast<const btConvexShape*>(shape),
                    other->getWorldTransform()))
            bits = 1;
    } else {
        btVector3 tmin, tmax;
        trigger_shape.getAabb(trigger_pose, tmin, tmax);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            const ColliderRec* child_rec = other_tag ? other_tag->shape_at(i) : nullptr;
            // A trigger never meets its own body's colliders, only those riding on it.
            if (!child->isConvex() || !pairs(self.layers_, trigger_rec, child_rec) ||
                (trigger_rec->owner && child_rec->owner == trigger_rec->owner))
                continue;
            const btTransform pose = other->getWorldTransform() * compound->getChildTransform(i);
            btVector3 cmin, cmax;
            child->getAabb(pose, cmin, cmax);
            if (!TestAabbAgainstAabb2(tmin, tmax, cmin, cmax)) continue;
            if (overlap(trigger_shape, trigger_pose, *static_cast<const btConvexShape*>(child),
                        pose))
                bits |= std::uint64_t{1} << i;
        }
    }
    self.store(pair, bits);
}

}  // namespace hp::physics_detail
