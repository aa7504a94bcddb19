// Finding what changed since the last step: every record is compared with
// what it last applied; the differences mark bodies and colliders dirty.

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

Pose chain_pose(const Transform& t, const Transform* frame) {
    if (&t == frame) return {};
    Pose p{t.local_position(), t.local_rotation(), t.local_scale()};
    for (const Transform* a = t.parent(); a && a != frame; a = a->parent()) {
        p.position =
            a->local_position() + a->local_rotation() * scale(a->local_scale(), p.position);
        p.rotation = (a->local_rotation() * p.rotation).normalized();
        p.scale = scale(a->local_scale(), p.scale);
    }
    return p;
}

bool moved_within(const Transform& t, const Transform* frame, std::uint64_t tick) {
    if (!frame) return t.changed_since(tick);
    for (const Transform* a = &t; a != frame; a = a->parent())
        if (!a || a->stamp() > tick) return true;
    return false;
}

bool same_chain(const Transform& t, const std::vector<const Transform*>& chain) {
    std::size_t i = 0;
    const Transform* p = t.parent();
    while (p && i < chain.size() && chain[i] == p) {
        p = p->parent();
        ++i;
    }
    return !p && i == chain.size();
}

BodyRec* WorldState::owner_of(ColliderRec& rec, bool structure_changed) const {
    const Transform& t = *rec.t;
    // Adding or removing a body is notified; only a re-parenting is not.
    if (!structure_changed && same_chain(t, rec.chain)) return rec.owner;
    rec.chain.clear();
    for (const Transform* p = t.parent(); p; p = p->parent()) rec.chain.push_back(p);
    auto* rb = dynamic_cast<RigidBody*>(rec.c->attached_body());
    return rb ? rb->rec_ : nullptr;
}

ColliderDesc WorldState::describe(const PhysicsCollider& c) const {
    ColliderDesc s;
    s.kind = c.shape();
    s.center = c.center;
    s.trigger = c.isTrigger;
    switch (s.kind) {
        case ColliderShape::Box:
            s.dims = static_cast<const BoxCollider&>(c).size;
            break;
        case ColliderShape::Sphere:
            s.dims = {static_cast<const SphereCollider&>(c).radius, 0, 0};
            break;
        case ColliderShape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            s.dims = {cap.radius, cap.height, static_cast<float>(cap.direction)};
            break;
        }
        case ColliderShape::Wheel:
            s.trigger = false;
            break;
    }
    return s;
}

btTransform WorldState::body_pose(const BodyRec& rec, const Pose& p) const {
    return to_bt(p.rotation, p.position + p.rotation * scale(p.scale, rec.com));
}

void WorldState::sync(float dt) {
    if (layers_.revision() != layers_revision_) {
        // The matrix changed: every object is built again with the new filter.
        layers_revision_ = layers_.revision();
        for (auto& b : bodies_) b->dirty = true;
        for (auto& c : colliders_)
            if (!c->owner) c->dirty = true;
    }
    poll_bodies();
    const bool structure_changed = structure_dirty;
    poll_colliders();
    decide_riders(structure_changed);
    rebuild();
    apply_inputs(dt);
}

const Pose& WorldState::fresh_pose(BodyRec& rec) {
    const Transform& t = *rec.t;
    if (rec.tick == 0 || t.changed_since(rec.tick)) {
        rec.polled = chain_pose(t, nullptr);
        rec.tick = engine.transform_tick();
    }
    return rec.polled;
}

void WorldState::poll_bodies() {
    const std::uint64_t now = engine.transform_tick();
    // Enabling, activating and destroying are notified and mark the structure;
    // only then can a body's activity have changed.
    const bool structure_changed = structure_dirty;
    for (auto& r : bodies_) {
        BodyRec& rec = *r;
        if (!rec.rb) {
            rec.dirty = true;
            rec.wanted = false;
            continue;
        }
        RigidBody& rb = *rec.rb;
        if (structure_changed || rec.tick == 0) {
            bool wanted = rb.is_active_and_enabled();
            if (wanted != rec.wanted) {
                rec.wanted = wanted;
                rec.dirty = true;
            }
        }
        if (!rec.wanted) continue;
        const Transform& t = *rec.t;
        // Change stamps: a body whose transform chain did not change keeps its
        // pose; a rider's pose is taken only when it is rebuilt (fresh_pose).
        if (!rec.host && (rec.tick == 0 || t.changed_since(rec.tick))) {
            rec.polled = chain_pose(t, nullptr);
            rec.tick = now;
        }
        if (std::max(rb.mass, kMinMass) != rec.mass || rb.isKinematic != rec.kinematic ||
            rb.centerOfMass != rec.com || rec.polled.scale != rec.scale)
            rec.dirty = true;
        if (t.parent() != rec.parent) {
            rec.parent = t.parent();
            order_dirty_ = true;
        }
    }
}

void WorldState::poll_colliders() {
    const bool structure_changed = structure_dirty;
    const std::uint64_t now = engine.transform_tick();
    // Owners are looked for again only when some chain of parents may differ,
    // layers read again only when some object's layer changed.
    const bool reparented = engine.reparent_count() != reparents_seen_;
    const bool relayered = engine.layer_changes() != layer_changes_seen_;
    reparents_seen_ = engine.reparent_count();
    layer_changes_seen_ = engine.layer_changes();
    for (auto& r : colliders_) {
        ColliderRec& rec = *r;
        if (!rec.c) {
            if (rec.owner) rec.owner->dirty = true;
            rec.dirty = true;
            continue;
        }
        const bool first = rec.tick == 0;
        if (structure_changed || first) rec.participates = rec.c->participating();
        BodyRec* owner = rec.owner;
        if (structure_changed || reparented || first) {
            // The owner, its frame and whether it is wanted change only here.
            owner = owner_of(rec, structure_changed);
            rec.frame = owner && owner->rb ? owner->t : nullptr;
            rec.owner_wanted = owner ? owner->wanted : true;
        }
        const Transform* frame = rec.frame;
        // Change stamps: the pose in the owner's frame (the world when static)
        // stands while nothing between the collider and that frame changed.
        const bool moved = first || owner != rec.owner || moved_within(*rec.t, frame, rec.tick);
        rec.tick = now;
        bool live = rec.participates && rec.owner_wanted;
        ColliderDesc desc{};
        if (live) {
            desc = describe(*rec.c);
            desc.layer = structure_changed || relayered || first || !rec.live
                             ? rec.c->game_object().layer()
                             : rec.desc.layer;
            desc.pose = moved || !rec.live ? chain_pose(*rec.t, frame) : rec.desc.pose;
        }
        bool changed = owner != rec.owner || live != rec.live;
        if (!changed && live) {
            if (owner && desc.kind == ColliderShape::Wheel) {
                // A wheel's mount moved on its body: no rebuild, just the new mount.
                if (!(desc == rec.desc)) {
                    rec.desc = desc;
                    move_wheel(*owner, rec);
                }
            } else if (owner) {
                changed = !(desc == rec.desc);
            } else if (!desc.same_shape(rec.desc)) {
                changed = true;
            } else if (!(desc.pose == rec.desc.pose) && rec.object) {
                // A static collider that moved: no rebuild, just a new pose.
                btVector3 old_min, old_max, new_min, new_max;
                rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), old_min,
                                                         old_max);
                rec.desc.pose = desc.pose;
                const Pose& p = desc.pose;
                rec.object->setWorldTransform(
                    to_bt(p.rotation, p.position + p.rotation * scale(p.scale, desc.center)));
                world->updateSingleAabb(rec.object.get());
                rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), new_min,
                                                         new_max);
                old_min.setMin(new_min);
                old_max.setMax(new_max);
                wake_near(old_min, old_max);
            }
        }
        if (changed) {
            if (rec.owner) rec.owner->dirty = true;
            if (owner) owner->dirty = true;
            rec.dirty = true;
            rec.owner = owner;
            rec.live = live;
            rec.desc = desc;
        }
    }
}

}  // namespace hp::physics_detail
