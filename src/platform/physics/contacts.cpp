// Turning Bullet's contact manifolds (solids) and the dispatcher's overlap
// answers (triggers) into the touching pairs of a step, one record per pair.

#include <algorithm>

#include "platform/engine/contacts.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/trigger_dispatch.hpp"
#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

namespace {

// Solid contacts count from this close on, so that a body resting on another
// (which the solver keeps at about zero distance) does not flicker in and out.
// Triggers need a real overlap: a negative distance.
constexpr float kTouchTolerance = 0.01f;

btVector3 point_velocity(const BodyRec* body, const btVector3& point) {
    if (!body) return {0, 0, 0};
    return body->v0 + body->w0.cross(point - body->com0);
}

}  // namespace

void WorldState::report(ContactDispatcher& contacts) {
    touches_.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const ObjectTag* ta = tag_of(m->getBody0());
        const ObjectTag* tb = tag_of(m->getBody1());
        if (!ta || !tb || (!ta->body && !tb->body)) continue;
        const float limit = ta->trigger || tb->trigger ? 0.0f : kTouchTolerance;
        const ColliderRec* last_a = nullptr;
        const ColliderRec* last_b = nullptr;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() >= limit) continue;
            ColliderRec* a = ta->shape_at(p.m_index0);
            ColliderRec* b = tb->shape_at(p.m_index1);
            if (!a || !b || !a->c || !b->c || a == b) continue;
            // The points of one manifold mostly name the same two colliders:
            // the first point of a pair stands for it (as the sort below keeps).
            if (a == last_a && b == last_b) continue;
            last_a = a;
            last_b = b;
            // Within a body's compound each collider keeps its own layer.
            if (!layers_.pairs(a->desc.layer, b->desc.layer)) continue;
            // A rider's collider moves with the rider's own velocity.
            btVector3 v = point_velocity(a->owner, p.getPositionWorldOnA()) -
                          point_velocity(b->owner, p.getPositionWorldOnB());
            Touch t{a->id, b->id, a, b, to_hp(v)};
            if (t.id_a > t.id_b) {
                std::swap(t.id_a, t.id_b);
                std::swap(t.a, t.b);
                t.velocity = -t.velocity;
            }
            touches_.push_back(t);
        }
    }
    add_trigger_overlaps();
    // Report order follows registration order, whatever Bullet's order was.
    std::stable_sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.id_a != y.id_a ? x.id_a < y.id_a : x.id_b < y.id_b;
    });
    auto last = std::unique(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.id_a == y.id_a && x.id_b == y.id_b;
    });
    touches_.erase(last, touches_.end());
    for (const Touch& t : touches_) contacts.report_world(*t.a->c, *t.b->c, t.velocity);
}

void WorldState::add_trigger_overlaps() {
    const btBroadphasePairArray& pairs = world->getPairCache()->getOverlappingPairArray();
    const auto& triggers = static_cast<const TriggerDispatcher&>(*dispatcher);
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        if (!TriggerDispatcher::decided_here(pair)) continue;
        std::uint64_t bits = triggers.overlap_bits(pair);
        if (!bits) continue;
        const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        const ObjectTag* t0 = tag_of(o0);
        const ObjectTag* t1 = tag_of(o1);
        if (!t0 || !t1 || (!t0->body && !t1->body)) continue;
        // The dispatcher's bits count the children of the side that is not the trigger.
        const ObjectTag* trigger = t0->trigger ? t0 : t1;
        const ObjectTag* other = t0->trigger ? t1 : t0;
        ColliderRec* a = trigger->shape_at(0);
        if (!a || !a->c) continue;
        for (int child = 0; bits; ++child, bits >>= 1) {
            if (!(bits & 1u)) continue;
            ColliderRec* b = other->shape_at(child);
            if (!b || !b->c || a == b || (a->owner && a->owner == b->owner)) continue;
            Touch t{a->id, b->id, a, b, {}};  // a trigger pair carries no velocity
            if (t.id_a > t.id_b) {
                std::swap(t.id_a, t.id_b);
                std::swap(t.a, t.b);
            }
            touches_.push_back(t);
        }
    }
}

}  // namespace hp::physics_detail
