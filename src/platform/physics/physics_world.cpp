/*
 * Passes the engine's physics calls on to a WorldState, which owns the Bullet world and the record
 * of each attached component. Components hold raw pointers back to this world and to their record,
 * set on attach and cleared on detach. A change only raises a flag, and the polling in the next
 * step works out what differs. The free functions at the end install the world in an engine, find
 * it again, and place or couple bodies.
 */
#include "platform/physics/physics_world.hpp"

#include "platform/engine/engine.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/world_state.hpp"

namespace hp {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), state_(std::make_unique<physics_detail::WorldState>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(double dt, ContactDispatcher& contacts) {
    state_->step(static_cast<float>(dt), contacts);
}

void PhysicsWorld::scene_unloaded() {
    // Every component of the scene has detached by now; only records remain.
    // The new scene gets a fresh Bullet world (the gravity kept), so that how
    // it moves never depends on the scenes before it: the broadphase's ids and
    // pair cache would otherwise carry their history (and a replay, which
    // starts at the scene's load, would end elsewhere).
    const btVector3 gravity = state_->world->getGravity();
    // Replacing the state frees its records, so a component still attached here would keep a
    // dangling `rec_`. Gravity is copied out beforehand because it lives in the old world.
    state_ = std::make_unique<physics_detail::WorldState>(engine_);
    state_->world->setGravity(gravity);
    state_->gravity_changed();
}

Vec3 PhysicsWorld::gravity() const {
    return physics_detail::to_hp(state_->world->getGravity());
}

void PhysicsWorld::set_gravity(Vec3 gravity) {
    state_->world->setGravity(physics_detail::to_bt(gravity));
    state_->gravity_changed();
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float max_distance,
                                                bool hit_triggers) const {
    return state_->raycast(origin, direction, max_distance, hit_triggers);
}

void PhysicsWorld::teleport(RigidBody& body, Vec3 position, Quat rotation) {
    state_->teleport(body, position, rotation);
}

const PhysicsStats& PhysicsWorld::stats() const {
    return state_->stats;
}

void PhysicsWorld::attach(RigidBody& body) {
    // A second attach is ignored, so a component never gets two records; detach clears `world_`,
    // which lets it attach again.
    if (body.world_) return;
    body.rec_ = &state_->add_body(body);
    body.world_ = this;
}

void PhysicsWorld::changed(RigidBody&) {
    // Polling re-reads whether known bodies are active, and whether colliders take part, only
    // while this flag is set; without it a disabled body would go on being simulated.
    state_->structure_dirty = true;
}

void PhysicsWorld::detach(RigidBody& body) {
    if (body.rec_) state_->forget(*body.rec_);
    body.rec_ = nullptr;
    body.world_ = nullptr;
}

void PhysicsWorld::attach(PhysicsCollider& collider) {
    if (collider.world_) return;
    collider.rec_ = &state_->add_collider(collider);
    collider.world_ = this;
}

void PhysicsWorld::changed(PhysicsCollider&) {
    state_->structure_dirty = true;
}

void PhysicsWorld::detach(PhysicsCollider& collider) {
    if (collider.rec_) state_->forget(*collider.rec_);
    collider.rec_ = nullptr;
    collider.world_ = nullptr;
}

void PhysicsWorld::attach(HingeJoint& joint) {
    if (joint.world_) return;
    joint.rec_ = &state_->add_joint(joint);
    joint.world_ = this;
}

void PhysicsWorld::changed(HingeJoint&) {
    state_->structure_dirty = true;
}

void PhysicsWorld::detach(HingeJoint& joint) {
    if (joint.rec_) state_->forget(*joint.rec_);
    joint.rec_ = nullptr;
    joint.world_ = nullptr;
}

void PhysicsWorld::adopt_existing() {
    for (GameObject* o : engine_.all_objects())
        for (const auto& c : o->components()) {
            // A destroyed component can still be in its object's list and must not get a record.
            if (c->destroyed()) continue;
            if (auto* rb = dynamic_cast<RigidBody*>(c.get()))
                attach(*rb);
            else if (auto* col = dynamic_cast<PhysicsCollider*>(c.get()))
                attach(*col);
            else if (auto* j = dynamic_cast<HingeJoint*>(c.get()))
                attach(*j);
        }
}

PhysicsWorld& install_physics(Engine& engine) {
    if (PhysicsWorld* existing = physics_world(engine)) return *existing;
    auto world = std::make_unique<PhysicsWorld>(engine);
    PhysicsWorld& ref = *world;
    engine.set_physics(std::move(world));
    // `ref` stays valid after the move, since only the owning pointer changed hands.
    ref.adopt_existing();
    return ref;
}

PhysicsWorld* physics_world(Engine& engine) {
    // The cast also gives null when the engine holds another kind of physics hook.
    return dynamic_cast<PhysicsWorld*>(engine.physics());
}

void teleport(RigidBody& body, Vec3 position, Quat rotation) {
    if (PhysicsWorld* w = physics_world(body.engine())) {
        w->teleport(body, position, rotation);
        return;
    }
    body.transform().set_rotation(rotation);
    body.transform().set_position(position);
    body.velocity = body.angularVelocity = {};
}

HingeJoint& couple_with_hinge(RigidBody& a, RigidBody& b, Vec3 world_point) {
    HingeJoint& joint = b.game_object().add_component<HingeJoint>();
    joint.connectedBody = a;
    // The joint sits on b, so anchor and axis are converted to b's own axes. With b unrotated and
    // unscaled at (0, 0, -5), a world point of (0, 0, -2) becomes the anchor (0, 0, 3).
    joint.anchor = b.transform().inverse_transform_point(world_point);
    joint.axis = b.transform().inverse_transform_direction(a.transform().up());
    return joint;
}

}  // namespace hp
