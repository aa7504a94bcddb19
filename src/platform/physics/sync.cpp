// Keeping Bullet in step with the components: what changed since the last
// step is found by comparing with what was applied, and only that is rebuilt.

#include <algorithm>
#include <cmath>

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

// Reads the components, compares them with the records of what was last handed to Bullet, and
// rebuilds or updates the Bullet objects that differ. Each sync runs in stages: bodies are polled,
// then colliders, which mark themselves and their owning bodies dirty; dirty bodies and static
// colliders are rebuilt, then joints; last, velocities, forces and settings are applied to the
// bodies in order_, parents first. Solid colliders of a body merge into one compound shape, its
// triggers become separate objects that follow it, and colliders without a body become static
// objects. The records own the Bullet objects, so each is taken out of the world before it is
// destroyed.
constexpr float kMinMass = 1e-3f;
constexpr float kFriction = 0.6f;
constexpr float kSleepLinear = 0.05f;   // m/s
constexpr float kSleepAngular = 0.05f;  // rad/s
// With Bullet's default filter two objects pair when each one's group is in the other's mask. The
// static groups are left out here and in the next mask, so static colliders make no pairs among
// themselves.
constexpr int kMaskStaticSolid = kBodySolid | kBodyTrigger | kRaySolid | kRayTrigger;
constexpr int kMaskStaticTrigger = kBodySolid | kBodyTrigger | kRayTrigger;
constexpr int kMaskBodySolid = -1;
constexpr int kMaskBodyTrigger =
    kStaticSolid | kStaticTrigger | kBodySolid | kBodyTrigger | kRayTrigger;

// Bullet damps by (1 - d)^dt per step; drag means v / (1 + drag * dt).
float damping(float drag, float dt) {
    // A zero dt would divide by zero below. Example: drag 1 and dt 0.02 give d = 1 - 1.02^-50,
    // about 0.63, and Bullet's (1 - d)^0.02 is then 1 / 1.02, as drag asks.
    if (drag <= 0 || dt <= 0) return 0;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

btVector3 axis_factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                       RigidbodyConstraints z) {
    // A frozen axis gets factor 0, a free one 1: with just the x flag set the result is (0, 1, 1).
    return {has_flags(c, x) ? 0.0f : 1.0f, has_flags(c, y) ? 0.0f : 1.0f,
            has_flags(c, z) ? 0.0f : 1.0f};
}

// Number of ancestors, 0 for a root; rebuild sorts by it so that a parent body comes before the
// bodies below it.
int depth_of(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Where a collider sits in its body's frame (the body's centre of mass).
btTransform local_in_body(const ShapeSpec& spec, const BodyRec& body) {
    const Pose& rel = spec.pose;
    Vec3 p = rel.position + rel.rotation * scale(rel.scale, spec.center);
    // The pose in the spec leaves out the body's own scale, so it is applied here, after the
    // centre of mass is subtracted in the same unscaled units. Example: a collider at x = 1 with
    // com x = 0.5 and body scale 2 lands at x = 1 from the centre of mass.
    return to_bt(rel.rotation, scale(body.scale, p - body.com));
}

}  // namespace

// Pose of t relative to frame, leaving out frame's own position, rotation and scale. With a null
// frame, or one that is not an ancestor, the walk ends at the root and the result is the world
// pose.
Pose chain_pose(const Transform& t, const Transform* frame) {
    if (&t == frame) return {};
    Pose p{t.local_position(), t.local_rotation(), t.local_scale()};
    for (const Transform* a = t.parent(); a && a != frame; a = a->parent()) {
        // Scale, then rotate, then move, one ancestor at a time from the inside out. Example:
        // local x = 1 under an unrotated parent at x = 10 with scale 2 gives x = 12. The position
        // must use this ancestor's own scale, not the accumulated one.
        p.position =
            a->local_position() + a->local_rotation() * scale(a->local_scale(), p.position);
        p.rotation = (a->local_rotation() * p.rotation).normalized();
        // Scales multiply per axis without regard to rotation, so a rotated child under an
        // unevenly scaled parent is not sheared.
        p.scale = scale(a->local_scale(), p.scale);
    }
    return p;
}

// Finds the body a collider belongs to, or null for a static one. The ancestor pointers seen last
// time are kept in rec.chain, so an unchanged hierarchy costs a pointer walk instead of a
// component search. Needs rec.c to be set.
BodyRec* WorldState::owner_of(ColliderRec& rec, bool structure_changed) const {
    const Transform& t = rec.c->transform();
    if (!structure_changed) {
        // Adding or removing a body is notified; only a re-parenting is not.
        std::size_t i = 0;
        const Transform* p = t.parent();
        while (p && i < rec.chain.size() && rec.chain[i] == p) {
            p = p->parent();
            ++i;
        }
        // Both must run out together: a chain that became shorter matches all the way up but
        // leaves i below the stored size.
        if (!p && i == rec.chain.size()) return rec.owner;
    }
    rec.chain.clear();
    for (const Transform* p = t.parent(); p; p = p->parent()) rec.chain.push_back(p);
    auto* rb = dynamic_cast<RigidBody*>(rec.c->attached_body());
    return rb ? rb->rec_ : nullptr;
}

// Snapshot of everything that decides a collider's Bullet shape, made to be compared with the
// previous one in poll_colliders.
ShapeSpec WorldState::spec_of(const PhysicsCollider& c, const BodyRec* owner) const {
    ShapeSpec s;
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
            // The direction is stored as a number beside radius and height, so turning the capsule
            // to another axis shows up as a changed dimension.
            s.dims = {cap.radius, cap.height, static_cast<float>(cap.direction)};
            break;
        }
        case ColliderShape::Wheel:
            s.trigger = false;
            break;
    }
    // Relative to the body when there is one, so moving the body leaves the spec equal and causes
    // no rebuild; for a static collider this is the world pose.
    s.pose = chain_pose(c.transform(), owner && owner->rb ? &owner->rb->transform() : nullptr);
    return s;
}

// Bullet puts a body's origin at its centre of mass, so the Transform's position is shifted by the
// scaled and rotated com.
btTransform WorldState::body_pose(const BodyRec& rec, const Pose& p) const {
    return to_bt(p.rotation, p.position + p.rotation * scale(p.scale, rec.com));
}

// The order matters: poll_colliders reads the wanted flags set by poll_bodies, rebuild reads the
// dirty marks and polled poses of both, and apply_inputs walks the order_ list that rebuild
// refreshes.
void WorldState::sync(float dt) {
    poll_bodies();
    poll_colliders();
    rebuild(dt);
    apply_inputs(dt);
}

void WorldState::poll_bodies() {
    for (auto& r : bodies_) {
        BodyRec& rec = *r;
        if (!rec.rb) {
            // The component is gone: marking the record dirty makes rebuild_body take the Bullet
            // body out before erase_dead drops the record.
            rec.dirty = true;
            rec.wanted = false;
            continue;
        }
        RigidBody& rb = *rec.rb;
        bool wanted = rb.is_active_and_enabled();
        if (wanted != rec.wanted) {
            rec.wanted = wanted;
            rec.dirty = true;
        }
        if (!wanted) continue;
        const Transform& t = rb.transform();
        Pose world_pose = chain_pose(t, nullptr);
        // The mass is compared after clamping, because the record holds the clamped value: a mass
        // of 0 is stored as 0.001 and would otherwise differ at every step. Position and rotation
        // are not compared, as they need no rebuild.
        if (std::max(rb.mass, kMinMass) != rec.mass || rb.isKinematic != rec.kinematic ||
            rb.centerOfMass != rec.com || world_pose.scale != rec.scale)
            rec.dirty = true;
        if (t.parent() != rec.parent) {
            rec.parent = t.parent();
            order_dirty_ = true;
        }
        // Kept for the rest of this sync: rebuild_body places the new body with it, and
        // apply_inputs uses it for kinematic moves and jumps.
        rec.polled = world_pose;
    }
}

void WorldState::poll_colliders() {
    const bool structure_changed = structure_dirty;
    for (auto& r : colliders_) {
        ColliderRec& rec = *r;
        if (!rec.c) {
            // The owner's compound may still hold this collider's shape, so the body has to be
            // built again without it.
            if (rec.owner) rec.owner->dirty = true;
            rec.dirty = true;
            continue;
        }
        BodyRec* owner = owner_of(rec, structure_changed);
        // A collider whose body is disabled is not live, but it keeps its owner and so does not
        // turn into a static one.
        bool live = rec.c->participating() && (owner ? owner->wanted : true);
        ShapeSpec spec = live ? spec_of(*rec.c, owner) : ShapeSpec{};
        bool changed = owner != rec.owner || live != rec.live;
        if (!changed && live) {
            if (owner) {
                // Any difference counts here, the pose included, since the shape's place is baked
                // into the body's compound or the trigger's local transform.
                changed = !(spec == rec.spec);
            } else if (!spec.same_shape(rec.spec)) {
                changed = true;
            } else if (!(spec.pose == rec.spec.pose) && rec.object) {
                // A static collider that moved: no rebuild, just a new pose.
                btVector3 old_min, old_max, new_min, new_max;
                // The old bounds must be read before the object moves, so that bodies which rested
                // on it there can be woken too.
                rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), old_min,
                                                         old_max);
                rec.spec.pose = spec.pose;
                const Pose& p = spec.pose;
                rec.object->setWorldTransform(
                    to_bt(p.rotation, p.position + p.rotation * scale(p.scale, spec.center)));
                // The object is kept asleep, and Bullet's regular bounds update skips sleeping
                // objects, so the broad phase has to be told of the move.
                world->updateSingleAabb(rec.object.get());
                rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), new_min,
                                                         new_max);
                // One box around both places: a move from x 0..1 to x 5..6 wakes sleeping bodies
                // over 0..6, those in between included.
                old_min.setMin(new_min);
                old_max.setMax(new_max);
                wake_near(old_min, old_max);
            }
        }
        if (changed) {
            // When the owner changed, both bodies are rebuilt: the old one to lose the shape, the
            // new one to gain it.
            if (rec.owner) rec.owner->dirty = true;
            if (owner) owner->dirty = true;
            rec.dirty = true;
            rec.owner = owner;
            rec.live = live;
            rec.spec = spec;
        }
    }
}

void WorldState::rebuild(float) {
    // Joints let go of bodies about to be rebuilt (Bullet needs the bodies alive).
    for (auto& j : joints_)
        if (j->constraint && (!j->j || j->a->dirty || (j->b && j->b->dirty))) remove_joint(*j);
    // Bodies go before the loose colliders, because rebuild_body takes over colliders that were
    // static and tags its triggers; the next loop relies on that tag.
    for (auto& b : bodies_)
        if (b->dirty) rebuild_body(*b);
    for (auto& c : colliders_) {
        if (!c->dirty) continue;
        c->dirty = false;
        // A collider without an owner is built or removed as a static. For the rest, an object
        // whose tag has no body is a leftover from its static time and goes; a trigger just built
        // by its body carries the tag and stays.
        if (c->c && !c->owner)
            rebuild_static(*c);
        else if (c->object && !c->tag.body)
            remove_object(*c);
    }
    // Joints need the finished bodies. Dead records are erased after this, once no constraint
    // refers to them.
    poll_joints();
    erase_dead();
    if (order_dirty_) {
        order_.clear();
        for (auto& b : bodies_)
            if (b->in_world()) {
                b->depth = depth_of(b->rb->transform());
                order_.push_back(b.get());
            }
        // Stable, so bodies of equal depth keep their order in bodies_.
        std::stable_sort(order_.begin(), order_.end(),
                         [](const BodyRec* x, const BodyRec* y) { return x->depth < y->depth; });
        order_dirty_ = false;
    }
    structure_dirty = false;
    stats.bodies = order_.size();
}

void WorldState::remove_body(BodyRec& rec) {
    if (!rec.body) return;
    world->removeRigidBody(rec.body.get());
    rec.body.reset();
    // order_ holds raw pointers to records whose body apply_inputs dereferences, so it must be
    // made again before its next use.
    order_dirty_ = true;
}

// Takes a collider's own object, static or trigger, out of the world and frees it; does nothing if
// there is none. The tag is read first to tell the two apart and cleared last.
void WorldState::remove_object(ColliderRec& rec) {
    if (!rec.object) return;
    if (!rec.tag.body) {
        // Whatever rested on a static collider may have to move now.
        btVector3 min, max;
        rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), min, max);
        wake_near(min, max);
        if (stats.statics > 0) --stats.statics;
    }
    world->removeCollisionObject(rec.object.get());
    // The object goes before the shape, since it points at the shape.
    rec.object.reset();
    rec.shape.reset();
    rec.tag = {};
}

// Tears the Bullet body down and, if the component is alive and wanted, builds it again from the
// collider specs. A body that was dynamic keeps its velocities across the rebuild unless it
// becomes kinematic.
void WorldState::rebuild_body(BodyRec& rec) {
    bool had_velocity = rec.dynamic();
    btVector3 v(0, 0, 0), w(0, 0, 0);
    if (had_velocity) {
        v = rec.body->getLinearVelocity();
        w = rec.body->getAngularVelocity();
    }
    remove_body(rec);
    // The tag is checked because another body rebuilt earlier in the same pass may already have
    // taken over this collider.
    for (ColliderRec* t : rec.triggers)
        if (t->object && t->tag.body == &rec) remove_object(*t);
    rec.triggers.clear();
    rec.wheels.clear();
    rec.tag.shapes.clear();
    // The compound refers to the child shapes without owning them, so it is released before them.
    rec.compound.reset();
    rec.children.clear();
    rec.dirty = false;
    // Joints remember this number and can tell by it that the body they were built on has been
    // replaced.
    ++rec.serial;
    order_dirty_ = true;
    if (!rec.rb || !rec.wanted) return;

    RigidBody& rb = *rec.rb;
    rec.mass = std::max(rb.mass, kMinMass);
    rec.kinematic = rb.isKinematic;
    rec.com = rb.centerOfMass;
    rec.scale = rec.polled.scale;
    rec.parent = rb.transform().parent();
    // False turns off the compound's own bounding-volume tree over its children.
    rec.compound = std::make_unique<btCompoundShape>(false);
    rec.tag.body = &rec;
    rec.tag.trigger = false;
    for (auto& cp : colliders_) {
        ColliderRec& col = *cp;
        if (col.owner != &rec || !col.live || !col.c) continue;
        remove_object(col);  // it may have been static or another body's trigger
        btTransform local = local_in_body(col.spec, rec);
        // A wheel gets no collision shape; its mounting point and rotation relative to the centre
        // of mass are kept instead.
        if (col.spec.kind == ColliderShape::Wheel) {
            WheelState ws;
            ws.rec = &col;
            ws.origin = local.getOrigin();
            ws.rotation = local.getRotation();
            rec.wheels.push_back(ws);
            continue;
        }
        auto shape = make_shape(col.spec, scale(rec.scale, col.spec.pose.scale));
        if (col.spec.trigger) {
            col.shape = std::move(shape);
            // Triggers are objects of their own, not compound children, because the no-response
            // flag applies to a whole object.
            col.object = std::make_unique<btCollisionObject>();
            col.object->setCollisionShape(col.shape.get());
            col.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
            col.local = local;
            col.tag = ObjectTag{&rec, true, {&col}};
            col.object->setUserPointer(&col.tag);
            rec.triggers.push_back(&col);
        } else {
            rec.compound->addChildShape(local, shape.get());
            rec.children.push_back(std::move(shape));
            // Must grow in step with addChildShape: child i of the compound is looked up as shape
            // i of the tag, as the trigger dispatcher does.
            rec.tag.shapes.push_back(&col);
        }
    }

    // Bullet treats mass 0 as a body that forces do not move, which a kinematic body needs.
    float mass = rec.kinematic ? 0.0f : rec.mass;
    btVector3 inertia = rec.kinematic ? btVector3(0, 0, 0) : body_inertia(*rec.compound, mass);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, rec.compound.get(), inertia);
    info.m_friction = kFriction;
    info.m_restitution = 0;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    rec.body = std::make_unique<btRigidBody>(info);
    rec.body->setUserPointer(&rec.tag);
    rec.kinematic_pose = rec.polled;
    btTransform pose = body_pose(rec, rec.polled);
    rec.body->setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the distance to the interpolation
    // transform; setting both to the same pose keeps the placement from counting as motion.
    rec.body->setInterpolationWorldTransform(pose);
    if (rec.kinematic)
        rec.body->setCollisionFlags(rec.body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
    // Keeps Bullet from putting a dynamic body with wheels to sleep.
    if (!rec.wheels.empty() && !rec.kinematic) rec.body->setActivationState(DISABLE_DEACTIVATION);
    world->addRigidBody(rec.body.get(), kBodySolid, kMaskBodySolid);
    for (ColliderRec* t : rec.triggers) {
        t->object->setWorldTransform(pose * t->local);
        world->addCollisionObject(t->object.get(), kBodyTrigger, kMaskBodyTrigger);
    }
    // Fields applied by apply_inputs from here on.
    rec.drag = rec.angular_drag = -1;
    // Stored as the opposite of the wanted value, so the comparison in apply_inputs is sure to
    // differ and sets gravity on the new body.
    rec.gravity = !rb.useGravity;
    rec.constraints = static_cast<RigidbodyConstraints>(-1);
    const Transform& t = rb.transform();
    // Recorded as already written, or apply_inputs would take the current Transform for a move by
    // a script.
    rec.written_position = t.local_position();
    rec.written_rotation = t.local_rotation();
    if (had_velocity && !rec.kinematic) {
        rec.body->setLinearVelocity(v);
        rec.body->setAngularVelocity(w);
        // The carried velocity counts as written, so a different value set on the component still
        // wins in apply_inputs.
        rec.written_velocity = to_hp(v);
        rec.written_angular = to_hp(w);
    } else if (rec.kinematic) {
        rec.written_velocity = rb.velocity;
        rec.written_angular = rb.angularVelocity;
    } else {
        // A new body starts at rest; a nonzero velocity on the component differs from this zero
        // and is applied in the same sync.
        rec.written_velocity = rec.written_angular = {};
    }
    ++stats.body_builds;
}

void WorldState::rebuild_static(ColliderRec& rec) {
    // Comes before the checks, so a collider that was disabled loses its old object even though
    // nothing new is built.
    remove_object(rec);
    if (!rec.live || !rec.c || rec.spec.kind == ColliderShape::Wheel) return;
    const Pose& p = rec.spec.pose;
    rec.shape = make_shape(rec.spec, p.scale);
    rec.object = std::make_unique<btCollisionObject>();
    rec.object->setCollisionShape(rec.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (rec.spec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rec.object->setCollisionFlags(flags);
    rec.object->setFriction(kFriction);
    rec.object->setWorldTransform(
        to_bt(p.rotation, p.position + p.rotation * scale(p.scale, rec.spec.center)));
    // The null body marks the object as static; remove_object and rebuild test for it.
    rec.tag = ObjectTag{nullptr, rec.spec.trigger, {&rec}};
    rec.object->setUserPointer(&rec.tag);
    world->addCollisionObject(rec.object.get(), rec.spec.trigger ? kStaticTrigger : kStaticSolid,
                              rec.spec.trigger ? kMaskStaticTrigger : kMaskStaticSolid);
    // Asleep: Bullet then skips its bounds and its pairs with sleeping bodies.
    rec.object->setActivationState(ISLAND_SLEEPING);
    btVector3 min, max;
    rec.shape->getAabb(rec.object->getWorldTransform(), min, max);
    // A sleeping body that the new collider now reaches has to wake to respond to it.
    wake_near(min, max);
    ++stats.static_builds;
    ++stats.statics;
}

// Wakes sleeping dynamic bodies whose bounds meet the given world-space box. The test is on boxes,
// so a body close by may wake without touching anything.
void WorldState::wake_near(const btVector3& min, const btVector3& max) {
    for (auto& b : bodies_) {
        if (!b->dynamic() || b->body->isActive()) continue;
        btVector3 bmin, bmax;
        b->body->getAabb(bmin, bmax);
        if (TestAabbAgainstAabb2(min, max, bmin, bmax)) b->body->activate(true);
    }
}

void WorldState::place_triggers(BodyRec& rec) {
    const btTransform& pose = rec.body->getWorldTransform();
    // Each local transform is relative to the centre of mass, which is what the body's world
    // transform describes. Needs rec.body to exist.
    for (ColliderRec* t : rec.triggers) t->object->setWorldTransform(pose * t->local);
}

void WorldState::remove_joint(JointRec& rec) {
    if (rec.constraint) {
        world->removeConstraint(rec.constraint.get());
        rec.constraint.reset();
        if (stats.joints > 0) --stats.joints;
    }
    // Safe to leave null: rebuild looks at these pointers just for records that hold a constraint.
    rec.a = rec.b = nullptr;
}

// Brings each hinge in line with its component, after the bodies are rebuilt. Changed settings or
// a replaced body lead to a new constraint, not an edit of the old one.
void WorldState::poll_joints() {
    for (auto& jp : joints_) {
        JointRec& rec = *jp;
        if (!rec.j) {
            remove_joint(rec);
            continue;
        }
        HingeJoint& h = *rec.j;
        RigidBody* own = h.game_object().get_component_in_parent<RigidBody>();
        BodyRec* a = own ? own->rec_ : nullptr;
        RigidBody* other = h.connectedBody.get();
        BodyRec* b = other ? other->rec_ : nullptr;
        // With no connected body the hinge holds to the world. A connected body that is not in the
        // world drops the hinge instead of turning it into a world hinge, and a body is not hinged
        // to itself.
        bool wanted = h.is_active_and_enabled() && a && a->in_world() &&
                      (!other || (b && b->in_world())) && a != b;
        bool same = rec.constraint && wanted && rec.a == a && rec.b == b &&
                    rec.serial_a == a->serial && (!b || rec.serial_b == b->serial) &&
                    rec.anchor == h.anchor && rec.axis == h.axis &&
                    rec.collision == h.enableCollision;
        if (same || (!wanted && !rec.constraint)) continue;
        remove_joint(rec);
        if (wanted) {
            rec.a = a;
            rec.b = b;
            build_joint(rec);
        }
    }
}

void WorldState::build_joint(JointRec& rec) {
    HingeJoint& h = *rec.j;
    const Transform& t = h.transform();
    Vec3 anchor = t.transform_point(h.anchor);
    Vec3 axis = (t.rotation() * h.axis).normalized();
    // A zero axis gives no direction to turn about, so the Transform's up axis stands in.
    if (axis.length_sq() == 0) axis = t.up();
    btRigidBody& ra = *rec.a->body;
    const btTransform& ta = ra.getWorldTransform();
    btVector3 pivot_a = ta.invXform(to_bt(anchor));
    // The transpose of a rotation is its inverse, so this turns the world axis into the body's
    // frame. Pivots and axes are relative to the centre of mass, not to the Transform.
    btVector3 axis_a = ta.getBasis().transpose() * to_bt(axis);
    if (rec.b) {
        btRigidBody& rb = *rec.b->body;
        const btTransform& tb = rb.getWorldTransform();
        rec.constraint =
            std::make_unique<btHingeConstraint>(ra, rb, pivot_a, tb.invXform(to_bt(anchor)), axis_a,
                                                tb.getBasis().transpose() * to_bt(axis));
        rec.serial_b = rec.b->serial;
    } else {
        rec.constraint = std::make_unique<btHingeConstraint>(ra, pivot_a, axis_a);
    }
    rec.serial_a = rec.a->serial;
    rec.anchor = h.anchor;
    rec.axis = h.axis;
    rec.collision = h.enableCollision;
    // Bullet's flag asks whether to disable collisions between the linked bodies, hence the
    // negation.
    world->addConstraint(rec.constraint.get(), !h.enableCollision);
    ra.activate(true);
    if (rec.b) rec.b->body->activate(true);
    ++stats.joint_builds;
    ++stats.joints;
}

void WorldState::erase_dead() {
    if (!structure_dirty) return;
    std::erase_if(joints_, [](const auto& j) { return !j->j; });
    for (auto& c : colliders_)
        if (!c->c && c->object) {
            // The body's trigger list holds raw pointers, so the collider leaves it before its
            // record is freed.
            if (c->tag.body) std::erase(c->tag.body->triggers, c.get());
            remove_object(*c);
        }
    std::erase_if(colliders_, [](const auto& c) { return !c->c; });
    std::erase_if(bodies_, [](const auto& b) { return !b->rb; });
}

void WorldState::apply_inputs(float dt) {
    for (BodyRec* rec : order_) {
        RigidBody& rb = *rec->rb;
        btRigidBody& b = *rec->body;
        // The step length is part of the test because the damping value is worked out from it.
        if (rb.drag != rec->drag || rb.angularDrag != rec->angular_drag || dt != rec->damping_dt) {
            b.setDamping(damping(rb.drag, dt), damping(rb.angularDrag, dt));
            rec->drag = rb.drag;
            rec->angular_drag = rb.angularDrag;
            rec->damping_dt = dt;
        }
        if (rb.constraints != rec->constraints) {
            using C = RigidbodyConstraints;
            rec->constraints = rb.constraints;
            b.setLinearFactor(axis_factors(rb.constraints, C::FreezePositionX, C::FreezePositionY,
                                           C::FreezePositionZ));
            b.setAngularFactor(axis_factors(rb.constraints, C::FreezeRotationX, C::FreezeRotationY,
                                            C::FreezeRotationZ));
            // The factors limit later changes, so speed already present on a newly frozen axis is
            // removed here: (3, 2, 0) with x frozen becomes (0, 2, 0).
            b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
            b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
        }
        if (rb.useGravity != rec->gravity) {
            rec->gravity = rb.useGravity;
            int flags = b.getFlags();
            // The flag keeps the world from giving the body its own gravity; the body's current
            // value is set separately below.
            b.setFlags(rb.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                     : flags | BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(rb.useGravity ? world->getGravity() : btVector3(0, 0, 0));
        }
        if (rec->kinematic) {
            // Follows its Transform; Bullet takes the velocity from the move.
            if (!(rec->polled == rec->kinematic_pose)) {
                rec->kinematic_pose = rec->polled;
                b.setWorldTransform(body_pose(*rec, rec->polled));
                b.activate(true);
            }
            // Forces do not act on a kinematic body; they are dropped so that they do not pile up
            // and act once it turns dynamic.
            rb.clear_input();
            rb.wake_ = false;
            continue;
        }
        const Transform& t = rb.transform();
        // Local values are compared, so a moved parent alone does not make a dynamic body jump.
        if (t.local_position() != rec->written_position ||
            t.local_rotation() != rec->written_rotation) {
            // Moved by a script or behaviour since the last step: the body jumps there.
            btTransform pose = body_pose(*rec, rec->polled);
            b.setWorldTransform(pose);
            b.setInterpolationWorldTransform(pose);
            rec->written_position = t.local_position();
            rec->written_rotation = t.local_rotation();
            b.activate(true);
        }
        // Compared with the last value exchanged, not with Bullet's current velocity, so an
        // untouched field does not overwrite what the simulation did.
        if (rb.velocity != rec->written_velocity) {
            b.setLinearVelocity(to_bt(rb.velocity) * b.getLinearFactor());
            rec->written_velocity = rb.velocity;
            b.activate(true);
        }
        if (rb.angularVelocity != rec->written_angular) {
            b.setAngularVelocity(to_bt(rb.angularVelocity) * b.getAngularFactor());
            rec->written_angular = rb.angularVelocity;
            b.activate(true);
        }
        if (rb.has_input()) {
            apply_forces(*rec, dt);
            b.activate(true);
        }
        if (rb.wake_) b.activate(true);
        rb.wake_ = false;
    }
}

// Hands the input gathered on the component to Bullet and clears it, so a lasting force has to be
// added again for each step.
void WorldState::apply_forces(BodyRec& rec, float dt) {
    RigidBody& rb = *rec.rb;
    btRigidBody& b = *rec.body;
    const float m = rec.mass;
    // Bullet divides by the mass, so mass-independent input is multiplied by it first:
    // acceleration 3 on mass 2 becomes force 6 and accelerates the body by 3 again. The clamped
    // mass is used, as it is the one Bullet was given.
    b.applyCentralForce(to_bt(rb.force_ + rb.acceleration_ * m));
    b.applyCentralImpulse(to_bt(rb.impulse_ + rb.velocity_change_ * m));
    b.applyTorque(to_bt(rb.torque_));
    b.applyTorqueImpulse(to_bt(rb.angular_impulse_));
    // Angular accelerations and velocity changes ignore the inertia, as their
    // linear counterparts ignore the mass.
    Vec3 dw = rb.angular_acceleration_ * dt + rb.angular_velocity_change_;
    // Written straight to the velocity, so the angular factor has to be applied by hand to respect
    // frozen axes.
    if (dw != Vec3{})
        b.setAngularVelocity(b.getAngularVelocity() + to_bt(dw) * b.getAngularFactor());
    const btVector3 com = b.getCenterOfMassPosition();
    for (const auto& f : rb.point_forces_) {
        // Bullet expects the offset from the centre of mass in world axes; this offset is what
        // makes an off-centre push turn the body.
        btVector3 rel = to_bt(f.point) - com;
        if (f.continuous)
            b.applyForce(to_bt(f.impulse), rel);
        else
            b.applyImpulse(to_bt(f.impulse), rel);
    }
    rb.clear_input();
}

}  // namespace hp::physics_detail
