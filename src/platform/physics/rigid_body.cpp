/*
 * Collects what is asked of a body between physics steps and reports its lifecycle to the physics
 * world. Forces are not applied here: the add functions sum them by mode and set wake_, and the
 * world's step takes the sums and clears them. Sleep is read from the Bullet body that carries
 * this one.
 */
#include "platform/physics/rigid_body.hpp"

#include "platform/engine/transform.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/world_state.hpp"

namespace hp {

void RigidBody::add_force(Vec3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            impulse_ += force;
            break;
        case ForceMode::VelocityChange:
            velocity_change_ += force;
            break;
    }
    wake_ = true;
}

void RigidBody::add_torque(Vec3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angular_acceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angular_impulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            angular_velocity_change_ += torque;
            break;
    }
    wake_ = true;
}

void RigidBody::add_force_at_position(Vec3 force, Vec3 world_point, ForceMode mode) {
    bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    bool per_mass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Mass is multiplied in at the time of the call, so a later change of mass does not alter it.
    // With mass 2, an acceleration of 3 is stored as a force of 6.
    point_forces_.push_back({per_mass ? force * mass : force, world_point, continuous});
    wake_ = true;
}

// Looks at sums, so two opposite forces that cancel out count as no input, though wake_ stays set.
bool RigidBody::has_input() const {
    Vec3 zero{};
    return force_ != zero || torque_ != zero || acceleration_ != zero ||
           angular_acceleration_ != zero || impulse_ != zero || angular_impulse_ != zero ||
           velocity_change_ != zero || angular_velocity_change_ != zero || !point_forces_.empty();
}

// Leaves wake_ alone; riders_before_step resets it separately.
void RigidBody::clear_input() {
    force_ = torque_ = acceleration_ = angular_acceleration_ = {};
    impulse_ = angular_impulse_ = velocity_change_ = angular_velocity_change_ = {};
    point_forces_.clear();
}

// A body with no record or no carrier counts as awake.
bool RigidBody::is_sleeping() const {
    const btRigidBody* b = rec_ ? rec_->carrier() : nullptr;
    return b && !b->isActive();
}

Vec3 RigidBody::world_center_of_mass() const {
    return transform().transform_point(centerOfMass);
}

void RigidBody::on_attached() {
    if (PhysicsWorld* w = physics_world(engine())) w->attach(*this);
}

void RigidBody::on_state_changed() {
    if (world_) world_->changed(*this);
}

void RigidBody::on_detached() {
    if (world_) world_->detach(*this);
}

}  // namespace hp
