#pragma once

#include <cmath>

#include "platform/engine/math.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace hp::wheel_pose {

// Turned by `steer_degrees` about y, then rolled by `spin_degrees` about x:
// axis_angle(up, steer) * axis_angle(right, spin) multiplied out.
inline Quat steer_and_roll(float steer_degrees, float spin_degrees) {
    const float hs = steer_degrees * kDeg2Rad * 0.5f;
    const float hr = spin_degrees * kDeg2Rad * 0.5f;
    const float sy = std::sin(hs), cy = std::cos(hs);
    const float sx = std::sin(hr), cx = std::cos(hr);
    return {cy * sx, sy * cx, -sy * sx, cy * cx};
}

struct Pose {
    Vec3 position;
    Quat rotation;  // not normalised: the transform's setter does that
};

// The pose WheelCollider::get_world_pose gives, in the frame of the wheel
// object's parent: where a visual wheel beside the wheel object goes, written
// straight from the wheel's own local pose and state. Exact when the parent
// chain is unscaled (drive_math::unscaled_chain); the suspension travel is a length
// in metres, not scaled by the wheel object.
inline Pose local_pose(const WheelCollider& wheel) {
    const Transform& t = wheel.transform();
    const Quat r = t.local_rotation();
    const Vec3 centre = scale(t.local_scale(), wheel.center);
    return {t.local_position() + r * Vec3{centre.x, centre.y - wheel.travel(), centre.z},
            r * steer_and_roll(wheel.steerAngle, wheel.spin_angle())};
}

}  // namespace hp::wheel_pose
