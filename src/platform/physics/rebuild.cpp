// Building and taking down the Bullet objects of dirty records.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/shapes.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

namespace {

// Replaces the Bullet objects of dirty body and collider records with fresh ones.
// WorldState::rebuild drives it: bodies go first and claim the colliders they own, then ownerless
// colliders become static objects, then dead records are erased and the stepping order is renewed.
// Each Bullet object's user pointer leads to an ObjectTag inside its record, and a null body in a
// collider's tag is what marks its object as static. Bullet keeps raw pointers to shapes and
// objects, so objects leave the world before they are freed, and shapes are freed last.
constexpr float kFriction = 0.6f;
constexpr float kSleepLinear = 0.05f;   // m/s
constexpr float kSleepAngular = 0.05f;  // rad/s
// Bullet pairs two objects only if each one's mask holds the other's group. The static masks leave
// out both static groups, so static objects never pair with each other; the trigger masks leave
// out kRaySolid, so a query in that group passes triggers by.
constexpr int kMaskStaticSolid = kBodySolid | kBodyTrigger | kRaySolid | kRayTrigger;
constexpr int kMaskStaticTrigger = kBodySolid | kBodyTrigger | kRayTrigger;
constexpr int kMaskBodySolid = -1;
constexpr int kMaskBodyTrigger =
    kStaticSolid | kStaticTrigger | kBodySolid | kBodyTrigger | kRayTrigger;

// Counts the ancestors: 0 for a root, 2 for a grandchild.
int depth_of(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Where a collider sits in its body's frame (the body's centre of mass).
btTransform local_in_body(const ColliderDesc& desc, const BodyRec& body) {
    const Pose& rel = desc.pose;
    // The offset is taken in the body's unscaled axes, and the body's scale comes last. With no
    // rotation, position (0,1,0), collider scale 2 and center (1,0,0) give p = (2,1,0); a com of
    // (0,1,0) leaves (2,0,0), and a body scale of 3 makes it (6,0,0).
    Vec3 p = rel.position + rel.rotation * scale(rel.scale, desc.center);
    return to_bt(rel.rotation, scale(body.scale, p - body.com));
}

}  // namespace

void WorldState::rebuild() {
    // Joints let go of bodies about to be rebuilt (Bullet needs the bodies alive).
    for (auto& j : joints_)
        if (j->constraint && (!j->j || j->a->dirty || (j->b && j->b->dirty))) remove_joint(*j);
    for (auto& b : bodies_)
        if (b->dirty) rebuild_body(*b);
    // Runs after the bodies, which have by now taken what they own. An owned or dead collider may
    // still hold a static object from before, which goes here; an object whose tag names a body is
    // that body's trigger and is left alone.
    for (auto& c : colliders_) {
        if (!c->dirty) continue;
        c->dirty = false;
        if (c->c && !c->owner)
            rebuild_static(*c);
        else if (c->object && !c->tag.body)
            remove_object(*c);
    }
    poll_joints();
    // Must come before the lists below are filled, since they hold raw pointers to the records
    // that remain.
    erase_dead();
    if (order_dirty_) {
        order_.clear();
        riders_.clear();
        for (auto& b : bodies_)
            if (b->in_world()) {
                b->depth = depth_of(b->rb->transform());
                order_.push_back(b.get());
            } else if (b->host) {
                riders_.push_back(b.get());
            }
        // Shallow bodies first, so a body on a parent object precedes those on its descendants:
        // depths 2, 0, 1 become 0, 1, 2. Equal depths keep their order in bodies_.
        std::stable_sort(order_.begin(), order_.end(),
                         [](const BodyRec* x, const BodyRec* y) { return x->depth < y->depth; });
        order_dirty_ = false;
    }
    structure_dirty = false;
    stats.bodies = order_.size() + riders_.size();
}

// Does nothing for a record without a Bullet body, such as a rider. Triggers are separate objects
// and stay; take_down_body removes them.
void WorldState::remove_body(BodyRec& rec) {
    if (!rec.body) return;
    world->removeRigidBody(rec.body.get());
    rec.body.reset();
    order_dirty_ = true;
}

void WorldState::remove_object(ColliderRec& rec) {
    if (!rec.object) return;
    // Has to be read before the tag is cleared below.
    if (!rec.tag.body) {
        // Whatever rested on a static collider may have to move now.
        btVector3 min, max;
        rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), min, max);
        wake_near(min, max);
        if (stats.statics > 0) --stats.statics;
    }
    // The world lets go first, then the object is freed, then the shape it points to.
    world->removeCollisionObject(rec.object.get());
    rec.object.reset();
    rec.shape.reset();
    rec.tag = {};
}

// Bullet's motion state of a kinematic body, carried over when the body is
// rebuilt only because bodies started or stopped riding on it.
struct KinematicMotion {
    // Bullet derives a kinematic body's velocity from the step between its interpolation transform
    // and its world transform, so both are kept. All values are copies, because the old body is
    // freed before they are applied to the new one.
    btTransform world, previous;
    btVector3 v, w, previous_v, previous_w;
    int state;
    float rest_time;
    explicit KinematicMotion(const btRigidBody& b)
        : world(b.getWorldTransform()),
          previous(b.getInterpolationWorldTransform()),
          v(b.getLinearVelocity()),
          w(b.getAngularVelocity()),
          previous_v(b.getInterpolationLinearVelocity()),
          previous_w(b.getInterpolationAngularVelocity()),
          state(b.getActivationState()),
          rest_time(b.getDeactivationTime()) {}
    void apply(btRigidBody& b) const {
        b.setWorldTransform(world);
        b.setInterpolationWorldTransform(previous);
        b.setLinearVelocity(v);
        b.setAngularVelocity(w);
        b.setInterpolationLinearVelocity(previous_v);
        b.setInterpolationAngularVelocity(previous_w);
        b.forceActivationState(state);
        b.setDeactivationTime(rest_time);
    }
};

// Saves what must outlive the old body, takes everything down, then builds anew. A record whose
// component is gone or that is not wanted ends up with nothing in Bullet. The steps below depend
// on each other: the compound must be full before the inertia is computed, and the pose known
// before the triggers are placed.
void WorldState::rebuild_body(BodyRec& rec) {
    const bool had_velocity = rec.dynamic();
    btVector3 v(0, 0, 0), w(0, 0, 0);
    if (had_velocity) {
        v = rec.body->getLinearVelocity();
        w = rec.body->getAngularVelocity();
    }
    // Kept only if the body was kinematic and still is; a body that changes kind starts from its
    // polled pose.
    std::optional<KinematicMotion> motion;
    if (rec.keep_motion && rec.body && rec.kinematic && rec.rb && rec.rb->isKinematic)
        motion.emplace(*rec.body);
    rec.keep_motion = false;
    take_down_body(rec);
    if (!rec.rb || !rec.wanted) return;
    fresh_pose(rec);
    // A rider gets no Bullet body: its host's gather_colliders puts its solid colliders into the
    // host's compound.
    if (rec.next_host) {
        build_rider(rec);
        return;
    }

    RigidBody& rb = *rec.rb;
    // Bullet reads a mass of zero as immovable, so a dynamic body needs a lower bound.
    rec.mass = std::max(rb.mass, kMinMass);
    rec.kinematic = rb.isKinematic;
    rec.com = rb.centerOfMass;
    rec.scale = rec.polled.scale;
    rec.parent = rb.transform().parent();
    // False means no bounding volume tree over the children.
    rec.compound = std::make_unique<btCompoundShape>(false);
    rec.tag.body = &rec;
    rec.tag.trigger = false;
    CollisionLayers::Mask solid_layers = gather_colliders(rec);
    // A body without solid colliders keeps its own object's layer.
    if (!solid_layers) solid_layers = CollisionLayers::Mask{1} << rb.game_object().layer();
    rec.tag.set_layers(solid_layers, layers_);

    const btTransform pose = make_bullet_body(rec, motion ? &*motion : nullptr);
    world->addRigidBody(rec.body.get(), kBodySolid, kMaskBodySolid);
    // Bullet files a massless body as static and puts it to sleep. A new kinematic body
    // starts awake instead, so that its first step meets the triggers it already stands in
    // (asleep, it would meet them only once it moved); it falls asleep again when still.
    if (rec.kinematic && !motion) rec.body->activate(true);
    // Added only now because the world takes an object's bounds from its transform at the time of
    // adding.
    for (ColliderRec* t : rec.triggers) {
        t->object->setWorldTransform(pose * t->local);
        world->addCollisionObject(t->object.get(), kBodyTrigger, kMaskBodyTrigger);
    }
    reset_written_inputs(rec, had_velocity, v, w);
    ++stats.body_builds;
}

// Safe to call on a record that has nothing built.
void WorldState::take_down_body(BodyRec& rec) {
    remove_body(rec);
    // Another body rebuilt earlier in the same pass may have claimed this trigger and given it a
    // new object; its tag then names that body, and the object must stay.
    for (ColliderRec* t : rec.triggers)
        if (t->object && t->tag.body == &rec) remove_object(*t);
    rec.triggers.clear();
    rec.wheels.clear();
    rec.tag.shapes.clear();
    // The compound goes after the body that uses it and before the children it points to.
    rec.compound.reset();
    rec.children.clear();
    rec.dirty = false;
    ++rec.serial;
    order_dirty_ = true;
    rec.has_riders = false;
    rec.host = nullptr;
}

// Fills the compound, triggers and wheels from every live collider that belongs to this body or to
// a body about to ride on it. Returns the union of the solid colliders' layers, 0 if there are
// none.
CollisionLayers::Mask WorldState::gather_colliders(BodyRec& rec) {
    CollisionLayers::Mask solid_layers = 0;
    for (auto& cp : colliders_) {
        ColliderRec& col = *cp;
        if (!col.owner || !col.live || !col.c) continue;
        // A rider's colliders sit in this compound at the rider's pose on it.
        const BodyRec* rider =
            col.owner != &rec && col.owner->next_host == &rec ? col.owner : nullptr;
        if (col.owner != &rec && !rider) continue;
        remove_object(col);  // it may have been static or another body's trigger
        if (col.desc.kind == ColliderShape::Wheel) {
            // The entry has to exist before move_wheel, which looks it up by record and fills in
            // its place.
            rec.wheels.push_back(WheelState{.rec = &col});
            move_wheel(rec, col);
            continue;
        }
        ColliderDesc desc = col.desc;
        if (rider) {
            // Turns a pose on the rider into a pose on the host. A ride at (0,1,0) with scale 2
            // puts a collider at (0,0.5,0) to (0,2,0).
            desc.pose = compose(rider->ride, col.desc.pose);
            rec.has_riders = true;
        }
        btTransform local = local_in_body(desc, rec);
        auto shape = make_shape(desc, scale(rec.scale, desc.pose.scale));
        if (col.desc.trigger) {
            col.shape = std::move(shape);
            col.object = std::make_unique<btCollisionObject>();
            col.object->setCollisionShape(col.shape.get());
            col.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
            col.local = local;
            col.tag = ObjectTag{&rec, true, {&col}};
            col.tag.set_layers(CollisionLayers::Mask{1} << col.desc.layer, layers_);
            col.object->setUserPointer(&col.tag);
            rec.triggers.push_back(&col);
        } else {
            // The compound only borrows the shape; rec.children owns it. Child i of the compound
            // must match entry i of tag.shapes, because trigger tests look up a child's collider
            // by that index, so these three lines belong together.
            rec.compound->addChildShape(local, shape.get());
            rec.children.push_back(std::move(shape));
            rec.tag.shapes.push_back(&col);
            solid_layers |= CollisionLayers::Mask{1} << col.desc.layer;
        }
    }
    return solid_layers;
}

btTransform WorldState::make_bullet_body(BodyRec& rec, const KinematicMotion* motion) {
    const float mass = rec.kinematic ? 0.0f : rec.mass;
    btVector3 inertia = rec.kinematic ? btVector3(0, 0, 0) : body_inertia(*rec.compound, mass);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, rec.compound.get(), inertia);
    info.m_friction = kFriction;
    info.m_restitution = 0;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    rec.body = std::make_unique<btRigidBody>(info);
    rec.body->setUserPointer(&rec.tag);
    // Saved before the next line overwrites it, for the case where the old motion is restored.
    const Pose kept_pose = rec.kinematic_pose;
    rec.kinematic_pose = rec.polled;
    btTransform pose = body_pose(rec, rec.polled);
    rec.body->setWorldTransform(pose);
    // With both transforms equal, a new kinematic body shows no movement, and so no velocity,
    // until its pose changes.
    rec.body->setInterpolationWorldTransform(pose);
    if (rec.kinematic)
        rec.body->setCollisionFlags(rec.body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
    // A dynamic body with wheels is never put to sleep.
    if (!rec.wheels.empty() && !rec.kinematic) rec.body->setActivationState(DISABLE_DEACTIVATION);
    if (motion && rec.kinematic) {
        // The next apply_inputs moves it from where Bullet last had it.
        motion->apply(*rec.body);
        pose = motion->world;
        rec.kinematic_pose = kept_pose;
    }
    return pose;
}

void WorldState::reset_written_inputs(BodyRec& rec, bool had_velocity, const btVector3& v,
                                      const btVector3& w) {
    // Fields applied by apply_inputs from here on.
    const RigidBody& rb = *rec.rb;
    // Values that differ from the fields, so that each one counts as changed: a negative damping,
    // the opposite of useGravity, and all constraint bits set.
    rec.drag = rec.angular_drag = -1;
    rec.gravity = !rb.useGravity;
    rec.constraints = static_cast<RigidbodyConstraints>(-1);
    const Transform& t = rb.transform();
    rec.written_position = t.local_position();
    rec.written_rotation = t.local_rotation();
    // A body that stays dynamic keeps its speed across the rebuild. Recording that speed as
    // written lets a different value in the velocity field stand out as a new one.
    if (had_velocity && !rec.kinematic) {
        rec.body->setLinearVelocity(v);
        rec.body->setAngularVelocity(w);
        rec.written_velocity = to_hp(v);
        rec.written_angular = to_hp(w);
    } else if (rec.kinematic) {
        rec.written_velocity = rb.velocity;
        rec.written_angular = rb.angularVelocity;
    } else {
        // A body that was not dynamic before starts from rest, so any nonzero velocity in its
        // fields differs from what is recorded here.
        rec.written_velocity = rec.written_angular = {};
    }
}

// Also serves to move a wheel without a rebuild; a collider not in rec.wheels changes nothing.
void WorldState::move_wheel(BodyRec& rec, const ColliderRec& wheel) {
    for (WheelState& w : rec.wheels)
        if (w.rec == &wheel) {
            btTransform local = local_in_body(wheel.desc, rec);
            w.origin = local.getOrigin();
            w.rotation = local.getRotation();
        }
}

void WorldState::rebuild_static(ColliderRec& rec) {
    // Comes before the early return, so a collider that is no longer live loses its old object. It
    // also wakes the bodies around the old place.
    remove_object(rec);
    if (!rec.live || !rec.c || rec.desc.kind == ColliderShape::Wheel) return;
    const Pose& p = rec.desc.pose;
    rec.shape = make_shape(rec.desc, p.scale);
    rec.object = std::make_unique<btCollisionObject>();
    rec.object->setCollisionShape(rec.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (rec.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rec.object->setCollisionFlags(flags);
    rec.object->setFriction(kFriction);
    rec.object->setWorldTransform(
        to_bt(p.rotation, p.position + p.rotation * scale(p.scale, rec.desc.center)));
    // The null body marks the object as static, for rebuild and remove_object alike.
    rec.tag = ObjectTag{nullptr, rec.desc.trigger, {&rec}};
    rec.tag.set_layers(CollisionLayers::Mask{1} << rec.desc.layer, layers_);
    rec.object->setUserPointer(&rec.tag);
    world->addCollisionObject(rec.object.get(), rec.desc.trigger ? kStaticTrigger : kStaticSolid,
                              rec.desc.trigger ? kMaskStaticTrigger : kMaskStaticSolid);
    // Asleep: Bullet then skips its bounds and its pairs with sleeping bodies.
    rec.object->setActivationState(ISLAND_SLEEPING);
    btVector3 min, max;
    rec.shape->getAabb(rec.object->getWorldTransform(), min, max);
    // Sleeping bodies at the new place must notice the collider that has appeared there.
    wake_near(min, max);
    ++stats.static_builds;
    ++stats.statics;
}

// Bounds that merely touch count as overlapping, so a box resting exactly on a removed floor wakes
// too.
void WorldState::wake_near(const btVector3& min, const btVector3& max) {
    for (auto& b : bodies_) {
        if (!b->dynamic() || b->body->isActive()) continue;
        btVector3 bmin, bmax;
        b->body->getAabb(bmin, bmax);
        if (TestAabbAgainstAabb2(min, max, bmin, bmax)) b->body->activate(true);
    }
}

// Needs a Bullet body in the record. Only the transforms change here, not the bounds held by the
// broadphase.
void WorldState::place_triggers(BodyRec& rec) {
    const btTransform& pose = rec.body->getWorldTransform();
    for (ColliderRec* t : rec.triggers) t->object->setWorldTransform(pose * t->local);
}

void WorldState::erase_dead() {
    if (!structure_dirty) return;
    std::erase_if(joints_, [](const auto& j) { return !j->j; });
    for (auto& c : colliders_)
        if (!c->c && c->object) {
            // The body's list holds raw pointers, so the entry goes before the record does. This
            // follows tag.body, which is why dead bodies are erased last.
            if (c->tag.body) std::erase(c->tag.body->triggers, c.get());
            remove_object(*c);
        }
    std::erase_if(colliders_, [](const auto& c) { return !c->c; });
    std::erase_if(bodies_, [](const auto& b) { return !b->rb; });
}

}  // namespace hp::physics_detail
