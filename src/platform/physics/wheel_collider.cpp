/*
 * Turns the wheel state left by the last physics step into a visual pose and a ground contact.
 */
#include "platform/physics/wheel_collider.hpp"

#include "platform/engine/transform.hpp"

namespace hp {

void WheelCollider::get_world_pose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    Quat r = t.rotation();
    float travel = travel_ < 0 ? suspensionDistance : travel_;
    position = t.transform_point(center) + r * Vec3{0, -travel, 0};
    // The roll applies first, about the axle, then the steer, so the axle turns with the steering.
    rotation =
        (r * Quat::axis_angle(Vec3::up(), steerAngle) * Quat::axis_angle(Vec3::right(), spin_))
            .normalized();
}

bool WheelCollider::get_ground_hit(WheelHit& hit) const {
    if (!isGrounded) return false;
    hit = hit_;
    // The step stores a null collider in hit_; the live pointer comes from the reference.
    hit.collider = hit_collider_.get();
    return true;
}

}  // namespace hp
