/*
 * Registers a joint with the physics world, if there is one, and passes on later changes and
 * removal.
 */
#include "platform/physics/hinge_joint.hpp"

#include "platform/physics/physics_world.hpp"

namespace hp {

void HingeJoint::on_attached() {
    if (PhysicsWorld* w = physics_world(engine())) w->attach(*this);
}

void HingeJoint::on_state_changed() {
    if (world_) world_->changed(*this);
}

void HingeJoint::on_detached() {
    if (world_) world_->detach(*this);
}

}  // namespace hp
