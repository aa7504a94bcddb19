#include "platform/physics/trigger_dispatch.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cstdint>

#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

namespace {

constexpr int kMaxChildren = 64;  // one bit each in the pair's word
static_assert(sizeof(void*) >= sizeof(std::uint64_t));

// The shapes overlap (touching is not overlapping), with their margins: a
// box's support points are its true corners.
bool overlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
             const btTransform& tb) {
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

std::uint64_t TriggerDispatcher::overlap_bits(const btBroadphasePair& pair) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1));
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
    // Both asleep: not tested this step, the last answer stands.
    if (!dispatcher.needsCollision(o0, o1)) return;

    const auto& self = static_cast<const TriggerDispatcher&>(dispatcher);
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
    pair.m_internalInfo1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits));
}

}  // namespace hp::physics_detail
