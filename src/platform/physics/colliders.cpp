/*
 * Forwards a collider's lifecycle events to the physics world; changes and detaching are ignored
 * while world_ is null.
 */
#include "platform/physics/colliders.hpp"

#include "platform/physics/physics_world.hpp"

namespace hp {

void PhysicsCollider::on_attached() {
    if (PhysicsWorld* w = physics_world(engine())) w->attach(*this);
}

void PhysicsCollider::on_state_changed() {
    if (world_) world_->changed(*this);
}

void PhysicsCollider::on_detached() {
    if (world_) world_->detach(*this);
}

}  // namespace hp
