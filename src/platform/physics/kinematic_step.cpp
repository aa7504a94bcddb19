/*
 * Gives kinematic bodies the velocities implied by their last move. KinematicStepWorld passes each
 * kinematic body that is not sleeping to save, along with the spin cache in its record. The body's
 * interpolation transform serves as the previous pose, and save ends by storing the current pose
 * there for the next step.
 */
#include "platform/physics/kinematic_step.hpp"

#include <LinearMath/btTransformUtil.h>

#include <cstring>

#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

namespace {

bool same_bits(const btMatrix3x3& a, const btMatrix3x3& b) {
    // Each row carries a fourth scalar that is no part of the rotation, so only three are
    // compared.
    for (int i = 0; i < 3; ++i)
        if (std::memcmp(&a[i], &b[i], 3 * sizeof(btScalar)) != 0) return false;
    return true;
}

// btRigidBody::saveKinematicState for a body without a motion state, with
// the angular velocity taken from `spin` when its rotations match.
void save(btRigidBody& b, KinematicSpin& spin, btScalar dt) {
    if (dt == btScalar(0)) return;
    const btTransform& from = b.getInterpolationWorldTransform();
    const btTransform& to = b.getWorldTransform();
    const btVector3 linear = (to.getOrigin() - from.getOrigin()) / dt;
    // The step length is part of the key: a turn of 0.1 radians is 5 rad/s over 0.02 s but 10
    // rad/s over 0.01 s.
    if (!spin.known || spin.dt != dt || !same_bits(spin.from, from.getBasis()) ||
        !same_bits(spin.to, to.getBasis())) {
        btVector3 axis;
        btScalar angle;
        btTransformUtil::calculateDiffAxisAngle(from, to, axis, angle);
        spin.velocity = axis * angle / dt;
        spin.from = from.getBasis();
        spin.to = to.getBasis();
        spin.dt = dt;
        spin.known = true;
    }
    b.setLinearVelocity(linear);
    b.setAngularVelocity(spin.velocity);
    b.setInterpolationLinearVelocity(linear);
    b.setInterpolationAngularVelocity(spin.velocity);
    // Must come last: `from` refers to the transform overwritten here.
    b.setInterpolationWorldTransform(to);
}

}  // namespace

void KinematicStepWorld::saveKinematicState(btScalar dt) {
    for (BodyRec* rec : bodies_) {
        btRigidBody& b = *rec->body;
        if (b.getActivationState() != ISLAND_SLEEPING && b.isKinematicObject())
            save(b, rec->spin, dt);
    }
}

}  // namespace hp::physics_detail
