// Hinge joints: built once both bodies are in the world, again whenever
// either body is rebuilt or the joint changes.

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

void WorldState::remove_joint(JointRec& rec) {
    if (rec.constraint) {
        // The world holds a plain pointer, so the constraint must leave it before being destroyed.
        world->removeConstraint(rec.constraint.get());
        rec.constraint.reset();
        if (stats.joints > 0) --stats.joints;
    }
    rec.a = rec.b = nullptr;
}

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
        // An empty connectedBody ties the joint to the world, but one whose body is not in the
        // world yet makes the joint wait. A body is not joined to itself.
        bool wanted = h.is_active_and_enabled() && a && a->in_world() &&
                      (!other || (b && b->in_world())) && a != b;
        // Equal record pointers are not enough: the constraint refers to the btRigidBody it was
        // built with, so the serials must match as well. `wanted` is tested first, which
        // guarantees that `a` is not null here.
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
    // A zero axis has no direction to turn about, so the object's up axis stands in.
    if (axis.length_sq() == 0) axis = t.up();
    btRigidBody& ra = *rec.a->body;
    const btTransform& ta = ra.getWorldTransform();
    // Bullet wants the pivot and axis in the body's own frame: for an unrotated body at x = 5, an
    // anchor at x = 7 becomes 2. The basis is a pure rotation, so its transpose is its inverse.
    btVector3 pivot_a = ta.invXform(to_bt(anchor));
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
    // The second argument turns collisions between the linked bodies off, hence the negation.
    world->addConstraint(rec.constraint.get(), !h.enableCollision);
    // Sleeping bodies would not respond to the new constraint.
    ra.activate(true);
    if (rec.b) rec.b->body->activate(true);
    ++stats.joint_builds;
    ++stats.joints;
}

}  // namespace hp::physics_detail
