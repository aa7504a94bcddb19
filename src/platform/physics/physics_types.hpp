#pragma once

#include "platform/reflect/enum_info.hpp"

namespace hp {

// Degrees of freedom a rigid body is kept from using, as flags in world axes.
// Scene files and scripts name a value by its flag names joined with '|'
// ("FreezeRotationX|FreezeRotationZ"), by one of the named groups
// (FreezePosition, FreezeRotation, FreezeAll) or by its integer value.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// True when every flag of `flags` is set in `value`.
constexpr bool has_flags(RigidbodyConstraints value, RigidbodyConstraints flags) {
    return (value & flags) == flags;
}

// How a renderer would smooth a body's pose between physics steps. Stored for
// the scene; the headless engine draws nothing, so it changes no result.
enum class RigidbodyInterpolation : int { None = 0, Interpolate = 1, Extrapolate = 2 };

// How add_force and add_torque read their argument.
enum class ForceMode : int {
    Force = 0,           // newtons (newton-metres), over the next physics step
    Acceleration = 1,    // metres per second squared, whatever the mass
    Impulse = 2,         // newton-seconds, at once
    VelocityChange = 3,  // metres per second, at once, whatever the mass
};

template <>
const EnumInfo& enum_info<RigidbodyConstraints>();
template <>
const EnumInfo& enum_info<RigidbodyInterpolation>();
template <>
const EnumInfo& enum_info<ForceMode>();

// A spring with damping, as a suspension uses it: [spring, damper] in scene
// files; newtons per metre and newton-seconds per metre.
struct JointSpring {
    float spring = 0;
    float damper = 0;
    constexpr bool operator==(const JointSpring&) const = default;
};

}  // namespace hp
