// Riding bodies. A kinematic body held rigidly under a kinematic body (a
// figure's bones under its animated root) moves only as that host moves, so
// it needs no Bullet body of its own: its solid colliders are children of the
// host's compound, and its velocity is taken from its own moves, as Bullet
// takes a kinematic body's from its poses. Whatever ends that (the body turns
// dynamic, moves on its host, gets a trigger, a wheel or a joint, its host
// goes) gives it a Bullet body of its own again at the same sync.

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

Pose compose(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * scale(outer.scale, inner.position),
            (outer.rotation * inner.rotation).normalized(), scale(outer.scale, inner.scale)};
}

namespace {

bool kinematic_and_wanted(const BodyRec* r) {
    return r && r->rb && r->wanted && r->rb->isKinematic;
}

// A host rebuilt because of its riders only keeps Bullet's motion state.
void rebuild_for_riders(BodyRec& host) {
    if (host.dirty) return;
    host.dirty = true;
    host.keep_motion = true;
}

}  // namespace

BodyRec* WorldState::above_of(BodyRec& rec, bool structure_changed) const {
    const Transform& t = *rec.t;
    if (!structure_changed && same_chain(t, rec.chain)) return rec.above;
    rec.chain.clear();
    BodyRec* found = nullptr;
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        rec.chain.push_back(p);
        if (found) continue;
        for (const auto& c : p->game_object().components())
            if (c->is_rigid_body() && !c->removed()) {
                auto* rb = dynamic_cast<RigidBody*>(c.get());
                found = rb ? rb->rec_ : nullptr;
                break;
            }
    }
    return found;
}

void WorldState::decide_riders(bool structure_changed) {
    // Riding starts or ends only with a change of the structure, of a body
    // (dirty), or of a rider's pose on its host: without one, all stays.
    bool decide = structure_changed || order_dirty_;
    for (auto& b : bodies_)
        if (b->dirty) {
            decide = true;
            break;
        }
    if (!decide)
        for (const BodyRec* rec : riders_)
            if (moved_within(*rec->t, rec->host->t, rec->ride_tick)) {
                decide = true;
                break;
            }
    if (!decide) return;
    for (auto& b : bodies_) {
        BodyRec& rec = *b;
        rec.above = rec.rb ? above_of(rec, structure_changed) : nullptr;
        rec.may_ride = kinematic_and_wanted(&rec) && rec.above;
    }
    // Riders carry solid colliders only; a joint needs a Bullet body.
    for (auto& c : colliders_)
        if (c->c && c->live && c->owner &&
            (c->desc.trigger || c->desc.kind == ColliderShape::Wheel))
            c->owner->may_ride = false;
    auto no_ride = [](RigidBody* rb) {
        if (rb && rb->rec_) rb->rec_->may_ride = false;
    };
    for (auto& j : joints_)
        if (j->j) {
            no_ride(j->j->game_object().get_component_in_parent<RigidBody>());
            no_ride(j->j->connectedBody.get());
        }
    const std::uint64_t now = engine.transform_tick();
    for (auto& b : bodies_) {
        BodyRec& rec = *b;
        BodyRec* host = rec.may_ride ? rec.above : nullptr;
        // A host is a kinematic body that does not ride itself.
        if (host &&
            (!kinematic_and_wanted(host) || (host->may_ride && kinematic_and_wanted(host->above))))
            host = nullptr;
        if (host) {
            const Transform& t = *rec.t;
            const Transform& frame = *host->t;
            if (host != rec.host || rec.ride_tick == 0 || moved_within(t, &frame, rec.ride_tick)) {
                Pose ride = chain_pose(t, &frame);
                if (host == rec.host && !(ride == rec.ride)) rebuild_for_riders(*host);
                rec.ride = ride;
                rec.ride_tick = now;
            }
        }
        if (host != rec.host) {
            rec.dirty = true;
            if (rec.host) rebuild_for_riders(*rec.host);
            if (host) rebuild_for_riders(*host);
        } else if (host && rec.dirty) {
            rebuild_for_riders(*host);  // its colliders changed
        }
        rec.next_host = host;
    }
}

void WorldState::build_rider(BodyRec& rec) {
    RigidBody& rb = *rec.rb;
    rec.host = rec.next_host;
    rec.mass = std::max(rb.mass, kMinMass);
    rec.kinematic = true;
    rec.com = rb.centerOfMass;
    rec.scale = rec.polled.scale;
    rec.parent = rb.transform().parent();
    rec.kinematic_pose = rec.polled;
    // As a new kinematic body: at rest until it has moved.
    rec.ride_v = rec.ride_w = btVector3(0, 0, 0);
    rec.ride_fresh = true;
    rec.written_velocity = rb.velocity;
    rec.written_angular = rb.angularVelocity;
    const Transform& t = rb.transform();
    rec.written_position = t.local_position();
    rec.written_rotation = t.local_rotation();
}

void WorldState::riders_before_step() {
    for (BodyRec* rec : riders_) {
        const BodyRec& host = *rec->host;
        const Pose& r = rec->ride;
        const Vec3 com = r.position + r.rotation * scale(r.scale, rec->com);
        rec->ride_com = to_bt(scale(host.scale, com - host.com));
        const btVector3 world_com = host.body->getWorldTransform() * rec->ride_com;
        if (rec->ride_fresh) {
            rec->ride_last_com = world_com;
            rec->ride_fresh = false;
        }
        rec->v0 = rec->ride_v;
        rec->w0 = rec->ride_w;
        rec->com0 = world_com;
        // Bullet takes a kinematic body's velocity unless it is asleep.
        rec->ride_saving = host.body->getActivationState() != ISLAND_SLEEPING;
        RigidBody& rb = *rec->rb;
        rb.clear_input();
        rb.wake_ = false;
    }
}

void WorldState::riders_after_step(float dt) {
    for (BodyRec* rec : riders_) {
        if (rec->ride_saving) {
            rec->ride_v = (rec->com0 - rec->ride_last_com) / dt;
            rec->ride_w = rec->host->body->getAngularVelocity();
            rec->ride_last_com = rec->com0;
        }
        RigidBody& rb = *rec->rb;
        rb.velocity = rec->written_velocity = to_hp(rec->ride_v);
        rb.angularVelocity = rec->written_angular = to_hp(rec->ride_w);
    }
}

}  // namespace hp::physics_detail
