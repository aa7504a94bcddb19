#include "platform/physics/world_state.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/trigger_dispatch.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace hp::physics_detail {

namespace {

// Static things never pair with static things; objects whose layers do not
// pair never do; the solid colliders of two kinematic bodies never do (neither
// moves the other, and nothing reports their touch; a trigger on either still
// pairs); a body's own triggers never pair with the body itself (with bodies
// riding on it, the trigger meets their colliders in its compound).
class PairFilter final : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const ObjectTag* a = tag_of(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectTag* b = tag_of(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        if (!(a->pairs & b->layers)) return false;
        if (a->body && b->body && !a->trigger && !b->trigger && a->body->kinematic &&
            b->body->kinematic)
            return false;
        return !(a->body && a->body == b->body && !a->body->has_riders);
    }
};

// Bounding-volume trees with velocity prediction: a moving object's box in
// the tree reaches one half-size ahead along its motion, so a walker or a
// car is re-inserted (and its new pairs looked for) every dozen steps instead
// of every step or two. Measured in bench/crowd_bench.cpp against no
// prediction, 0.25 to 4, the deferred tree-against-tree mode and the 32-bit
// sweep and prune (docs/physics.md); 1 was the best, and it keeps the stored
// determinism checksum.
std::unique_ptr<btBroadphaseInterface> make_broadphase() {
    auto tree = std::make_unique<btDbvtBroadphase>();
    tree->setVelocityPrediction(1);
    return tree;
}

}  // namespace

WheelCollider* ColliderRec::wheel() const {
    return c && c->shape() == ColliderShape::Wheel ? static_cast<WheelCollider*>(c) : nullptr;
}

WorldState::WorldState(Engine& e)
    : engine(e),
      config(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<TriggerDispatcher>(config.get(), e.service<CollisionLayers>())),
      broadphase(make_broadphase()),
      filter(std::make_unique<PairFilter>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<KinematicStepWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                 config.get(), order_)),
      layers_(e.service<CollisionLayers>()),
      layers_revision_(layers_.revision()) {
    world->setGravity(btVector3(0, -9.81f, 0));
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // Static objects' bounds are updated by the sync when they move.
    world->setForceUpdateAllAabbs(false);
}

WorldState::~WorldState() {
    release_components();
    for (auto& j : joints_) remove_joint(*j);
    for (auto& b : bodies_) remove_body(*b);
    for (auto& c : colliders_) remove_object(*c);
    world.reset();
}

BodyRec& WorldState::add_body(RigidBody& rb) {
    auto rec = std::make_unique<BodyRec>();
    rec->rb = &rb;
    rec->t = &rb.transform();
    rec->id = next_id_++;
    structure_dirty = true;
    bodies_.push_back(std::move(rec));
    return *bodies_.back();
}

ColliderRec& WorldState::add_collider(PhysicsCollider& c) {
    auto rec = std::make_unique<ColliderRec>();
    rec->c = &c;
    rec->t = &c.transform();
    rec->id = next_id_++;
    structure_dirty = true;
    colliders_.push_back(std::move(rec));
    return *colliders_.back();
}

JointRec& WorldState::add_joint(HingeJoint& j) {
    auto rec = std::make_unique<JointRec>();
    rec->j = &j;
    rec->id = next_id_++;
    structure_dirty = true;
    joints_.push_back(std::move(rec));
    return *joints_.back();
}

void WorldState::forget(BodyRec& rec) {
    rec.rb = nullptr;
    rec.dirty = true;
    structure_dirty = true;
}

void WorldState::forget(ColliderRec& rec) {
    rec.c = nullptr;
    rec.dirty = true;
    if (rec.owner) rec.owner->dirty = true;
    structure_dirty = true;
}

void WorldState::forget(JointRec& rec) {
    rec.j = nullptr;
    structure_dirty = true;
}

void WorldState::release_components() {
    for (auto& b : bodies_)
        if (b->rb) {
            b->rb->world_ = nullptr;
            b->rb->rec_ = nullptr;
            b->rb = nullptr;
        }
    for (auto& c : colliders_)
        if (c->c) {
            c->c->world_ = nullptr;
            c->c->rec_ = nullptr;
            c->c = nullptr;
        }
    for (auto& j : joints_)
        if (j->j) {
            j->j->world_ = nullptr;
            j->j->rec_ = nullptr;
            j->j = nullptr;
        }
}

void WorldState::step(float dt, ContactDispatcher& contacts) {
    sync(dt);
    for (BodyRec* rec : order_) {
        // A kinematic body that stayed where it was leaves its triggers there.
        if (!rec->kinematic || rec->moved) place_triggers(*rec);
        rec->moved = false;
        rec->v0 = rec->body->getLinearVelocity();
        rec->w0 = rec->body->getAngularVelocity();
        rec->com0 = rec->body->getCenterOfMassPosition();
    }
    riders_before_step();
    for (BodyRec* rec : order_)
        if (rec->dynamic() && !rec->wheels.empty()) drive_wheels(*rec, dt);
    world->stepSimulation(dt, 1, dt);
    riders_after_step(dt);
    write_back();
    report(contacts);
    ++stats.steps;
}

void WorldState::write_back() {
    // Parents first: a child's local pose is taken against its parent's new pose.
    for (BodyRec* rec : order_) {
        RigidBody& rb = *rec->rb;
        const btRigidBody& b = *rec->body;
        if (!rec->kinematic) {
            const btTransform& pose = b.getWorldTransform();
            Quat rotation = to_hp(pose.getRotation()).normalized();
            Vec3 position = to_hp(pose.getOrigin()) - rotation * scale(rec->scale, rec->com);
            Transform& t = rb.transform();
            t.set_rotation(rotation);
            t.set_position(position);
            rec->written_position = t.local_position();
            rec->written_rotation = t.local_rotation();
        }
        rb.velocity = rec->written_velocity = to_hp(b.getLinearVelocity());
        rb.angularVelocity = rec->written_angular = to_hp(b.getAngularVelocity());
    }
}

void WorldState::teleport(RigidBody& rb, Vec3 position, Quat rotation) {
    Transform& t = rb.transform();
    t.set_rotation(rotation);
    t.set_position(position);
    rb.velocity = rb.angularVelocity = {};
    BodyRec* rec = rb.rec_;
    if (!rec || !rec->body || rec->dirty) return;  // the next build starts from the Transform
    rec->polled = chain_pose(t, nullptr);
    rec->kinematic_pose = rec->polled;
    btTransform pose = body_pose(*rec, rec->polled);
    btRigidBody& b = *rec->body;
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    b.clearForces();
    b.activate(true);
    rec->written_position = t.local_position();
    rec->written_rotation = t.local_rotation();
    rec->written_velocity = rec->written_angular = {};
    place_triggers(*rec);
    world->updateSingleAabb(&b);
    for (ColliderRec* trig : rec->triggers) world->updateSingleAabb(trig->object.get());
}

void WorldState::gravity_changed() {
    btVector3 g = world->getGravity();
    for (BodyRec* rec : order_)
        if (rec->dynamic() && rec->gravity) {
            rec->body->setGravity(g);
            rec->body->activate(true);
        }
}

}  // namespace hp::physics_detail
