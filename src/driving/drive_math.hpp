#pragma once

#include <cmath>

#include "platform/engine/math.hpp"
#include "platform/engine/transform.hpp"

// Small numeric helpers shared by the driving behaviours, with the clamping
// rules a game engine's maths library usually has.
namespace hp::drive_math {

// Clamps to lo..hi; a bound that is not a number (an unbounded limit worked
// out from a zero speed) lets the value through on that side.
inline float clamp(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

// Where v lies between a and b, 0..1; 0 when a equals b.
inline float inverse_lerp(float a, float b, float v) {
    if (a == b) return 0;
    return clamp01((v - a) / (b - a));
}

inline bool approximately(float a, float b) {
    return std::fabs(a - b) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-6f);
}

// Angle interpolation along the shorter way round, t clamped to 0..1.
inline float lerp_angle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * clamp01(t);
}

// True when `t` and every object above it keep the scale 1: a pose in `t`'s
// frame then maps to the world by rotation and translation alone.
inline bool unscaled_chain(const Transform* t) {
    for (; t; t = t->parent()) {
        const Vec3 s = t->local_scale();
        if (s.x != 1 || s.y != 1 || s.z != 1) return false;
    }
    return true;
}

// Unsigned angle in degrees between two screen vectors; 0 when either is zero.
inline float angle(Vec2 a, Vec2 b) {
    float d = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
    if (d < 1e-15f) return 0;
    float c = std::clamp((a.x * b.x + a.y * b.y) / d, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

}  // namespace hp::drive_math
