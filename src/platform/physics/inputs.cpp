// Per-step input to the bodies: fields applied directly, moved Transforms,
// written velocities, forces.

#include <cmath>

#include "platform/engine/transform.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

namespace {

// Bullet damps by (1 - d)^dt per step; drag means v / (1 + drag * dt).
float damping(float drag, float dt) {
    // No drag or no time step means no damping, which also avoids dividing by zero below. For drag
    // 1 and dt 0.02, d is about 0.63, and (1 - d)^0.02 gives back 1 / 1.02.
    if (drag <= 0 || dt <= 0) return 0;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

btVector3 axis_factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                       RigidbodyConstraints z) {
    return {has_flags(c, x) ? 0.0f : 1.0f, has_flags(c, y) ? 0.0f : 1.0f,
            has_flags(c, z) ? 0.0f : 1.0f};
}

}  // namespace

// Compares each setting with the copy kept in the record, so that only changes reach Bullet. Poses
// and velocities are written before the forces, which therefore add to a newly written velocity
// instead of being overwritten by it.
void WorldState::apply_inputs(float dt) {
    for (BodyRec* rec : order_) {
        RigidBody& rb = *rec->rb;
        btRigidBody& b = *rec->body;
        // The step length counts as well, because the converted damping depends on it.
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
            // The factors limit only later changes of velocity; without this a body already moving
            // along a newly frozen axis would keep drifting.
            b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
            b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
        }
        if (rb.useGravity != rec->gravity) {
            rec->gravity = rb.useGravity;
            int flags = b.getFlags();
            b.setFlags(rb.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                     : flags | BT_DISABLE_WORLD_GRAVITY);
            // The flag governs only whether the world hands its gravity to the body, so the body's
            // own gravity has to be set too.
            b.setGravity(rb.useGravity ? world->getGravity() : btVector3(0, 0, 0));
        }
        if (rec->kinematic) {
            // Follows its Transform; Bullet takes the velocity from the move.
            if (!(rec->polled == rec->kinematic_pose)) {
                rec->kinematic_pose = rec->polled;
                b.setWorldTransform(body_pose(*rec, rec->polled));
                b.activate(true);
                rec->moved = true;
            }
            // Forces queued on a kinematic body are dropped, or they would pile up and act all at
            // once if it became dynamic.
            rb.clear_input();
            rb.wake_ = false;
            continue;
        }
        const Transform& t = rb.transform();
        if (t.local_position() != rec->written_position ||
            t.local_rotation() != rec->written_rotation) {
            // Moved by a script or behaviour since the last step: the body jumps there.
            btTransform pose = body_pose(*rec, rec->polled);
            b.setWorldTransform(pose);
            // The interpolation pose jumps too, so that Bullet does not blend from the old place.
            b.setInterpolationWorldTransform(pose);
            rec->written_position = t.local_position();
            rec->written_rotation = t.local_rotation();
            b.activate(true);
        }
        if (rb.velocity != rec->written_velocity) {
            b.setLinearVelocity(to_bt(rb.velocity) * b.getLinearFactor());
            // Stores the value as written, not the one masked by the frozen axes, so that an
            // unchanged field is not taken for a new write at the next step.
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

void WorldState::apply_forces(BodyRec& rec, float dt) {
    RigidBody& rb = *rec.rb;
    btRigidBody& b = *rec.body;
    const float m = rec.mass;
    // Bullet divides by the mass, so accelerations and velocity changes are multiplied by it
    // first: an acceleration of 2 on a mass of 5 goes in as a force of 10.
    b.applyCentralForce(to_bt(rb.force_ + rb.acceleration_ * m));
    b.applyCentralImpulse(to_bt(rb.impulse_ + rb.velocity_change_ * m));
    b.applyTorque(to_bt(rb.torque_));
    b.applyTorqueImpulse(to_bt(rb.angular_impulse_));
    // Angular accelerations and velocity changes ignore the inertia, as their
    // linear counterparts ignore the mass.
    Vec3 dw = rb.angular_acceleration_ * dt + rb.angular_velocity_change_;
    if (dw != Vec3{})
        b.setAngularVelocity(b.getAngularVelocity() + to_bt(dw) * b.getAngularFactor());
    const btVector3 com = b.getCenterOfMassPosition();
    for (const auto& f : rb.point_forces_) {
        // Bullet takes the offset from the centre of mass, not a world point: a point at x = 3
        // with the centre at x = 1 gives 2.
        btVector3 rel = to_bt(f.point) - com;
        // A continuous entry acts as a force over the step, the others change the velocity at
        // once; both keep their amount in `impulse`.
        if (f.continuous)
            b.applyForce(to_bt(f.impulse), rel);
        else
            b.applyImpulse(to_bt(f.impulse), rel);
    }
    // Each input acts for one step only; left in place it would be applied again.
    rb.clear_input();
}

}  // namespace hp::physics_detail
