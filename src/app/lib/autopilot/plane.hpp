#pragma once

// Poses and boxes on the ground plane (x, z), for planning a truck's drive.

#include <cmath>
#include <numbers>

namespace hp::autopilot {

constexpr double kPi = std::numbers::pi;

// A heading h looks along (sin h, cos h): 0 is the world's +z, pi/2 its +x,
// as a rotation about the up axis turns an object's forward.
struct Pose2 {
    double x = 0, z = 0, h = 0;
    double fx() const { return std::sin(h); }
    double fz() const { return std::cos(h); }
    // The point `ahead` metres along the heading and `right` metres to its right.
    Pose2 moved(double ahead, double right = 0) const {
        return {x + ahead * fx() + right * fz(), z + ahead * fz() - right * fx(), h};
    }
};

// The angle in (-pi, pi].
inline double wrap(double a) {
    a = std::fmod(a + kPi, 2 * kPi);
    if (a <= 0) a += 2 * kPi;
    return a - kPi;
}

inline double distance(const Pose2& a, const Pose2& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A box on the ground: centre, heading (its local +z) and half sizes across
// (local x) and along (local z).
struct Box2 {
    double x = 0, z = 0, h = 0;
    double half_across = 0, half_along = 0;
};

// A box's unit axes on the ground: across (local x) and along (local z).
struct BoxAxes {
    double ax = 1, az = 0;  // across
    double bx = 0, bz = 1;  // along
};
BoxAxes axes_of(const Box2& b);

// Whether two boxes overlap (separating axes).
bool overlaps(const Box2& a, const Box2& b);
// The same with their axes worked out already (a box tested many times).
bool overlaps(const Box2& a, const BoxAxes& pa, const Box2& b, const BoxAxes& pb);

}  // namespace hp::autopilot
