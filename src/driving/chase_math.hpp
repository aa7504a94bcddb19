#pragma once

#include <cmath>

#include "platform/engine/math.hpp"

// The chase cameras' maths in the forms they need: a heading about the
// vertical without the two other Euler angles, and the look rotation of a
// camera that keeps the world's up without a rotation matrix in between.
namespace hp::chase_math {

// An angle in degrees brought into [0, 360), as Euler angles are reported.
inline float wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}

// The yaw of `q` in degrees, [0, 360): the y of q.to_euler(), worked out
// alone (one arc tangent instead of three and an arc sine). Pointing straight
// up or down, the heading comes from the right axis, as there.
inline float yaw_of(const Quat& q) {
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    if (std::fabs(m12) > 0.99999f) {
        const float m20 = 2 * (q.x * q.z - q.w * q.y);
        const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        return wrap360(std::atan2(-m20, m00) * kRad2Deg);
    }
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    return wrap360(std::atan2(m02, m22) * kRad2Deg);
}

// (sin, cos) of an angle given in degrees.
struct Turn {
    float sin, cos;
};
inline Turn turn_of(float degrees) {
    const float a = degrees * kDeg2Rad;
    return {std::sin(a), std::cos(a)};
}

// v turned about the vertical: the rotation axis_angle(up, angle) * v.
inline Vec3 turned(Turn t, Vec3 v) {
    return {v.x * t.cos + v.z * t.sin, v.y, v.z * t.cos - v.x * t.sin};
}

// Quat::look_rotation(d, up) for the world's up: the heading about the
// vertical, then the pitch about the camera's own x axis, each from its
// half-angle cosine and sine (no trigonometry, no rotation matrix). A d that
// is vertical or zero takes the general form.
inline Quat upright_look_rotation(Vec3 d) {
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    const float length = std::sqrt(horizontal * horizontal + d.y * d.y);
    if (length < 1e-6f || horizontal < 1e-6f * length) return Quat::look_rotation(d, Vec3::up());
    // Heading: cos = d.z / horizontal, sin = d.x / horizontal.
    const float cos_yaw = d.z / horizontal, sin_yaw = d.x / horizontal;
    float cy, sy;  // of half the heading
    if (cos_yaw >= 0) {
        cy = std::sqrt((1 + cos_yaw) * 0.5f);
        sy = sin_yaw / (2 * cy);
    } else {
        sy = std::sqrt((1 - cos_yaw) * 0.5f);
        cy = sin_yaw / (2 * sy);
    }
    // Pitch (down is positive): cos = horizontal / length, sin = -d.y / length.
    const float cp = std::sqrt((1 + horizontal / length) * 0.5f);
    const float sp = -d.y / length / (2 * cp);
    // axis_angle(up, heading) * axis_angle(right, pitch) multiplied out.
    return {cy * sp, sy * cp, -sy * sp, cy * cp};
}

}  // namespace hp::chase_math
