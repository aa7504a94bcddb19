/*
 * Small value types for vectors, colours and rotations, with plain arithmetic inline and the
 * longer quaternion routines in math.cpp. Axes are x right, y up and z forward, and rotation
 * angles are passed in degrees. Quat turns a Vec3 through operator*, and products of Quats chain
 * rotations. Unit length is a precondition of turning and inverting, not something the type
 * enforces.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace hp {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Spares the square root when only a comparison is needed; the limit must then be squared too.
    constexpr float length_sq() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l = length();
        // A vector too short to divide by gives zero rather than NaN or infinity, and
        // look_rotation tests for that result.
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters, as swapping the arguments flips the sign: cross(up, forward) is right, (1, 0,
// 0), which look_rotation builds on.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
// t is not clamped, unlike in lerpf: 1.5 goes half the distance beyond b.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// Rotation quaternion (x, y, z imaginary, w real).
struct Quat {
    // The defaults are the identity, so a default Quat turns nothing.
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat identity() { return {}; }
    static Quat axis_angle(Vec3 axis, float degrees);
    // Euler degrees applied z, then x, then y (about the fixed axes).
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    // Rotation whose forward (+z) looks along `forward` with `up` kept as near as possible.
    static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());

    // Euler degrees in [0, 360), the inverse of euler().
    Vec3 to_euler() const;
    // a * b turns by b first and then by a; swapping them generally gives another rotation.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // A shorter form of q * v * inverse(q), using two cross products, that holds only for a unit
    // quaternion. With 90 degrees about up, forward (0, 0, 1) has t of about (1.414, 0, 0); t * w
    // adds (1, 0, 0) and the last product adds (0, 0, -1), which leaves right, (1, 0, 0).
    Vec3 operator*(Vec3 v) const {
        Vec3 q{x, y, z};
        Vec3 t = cross(q, v) * 2.0f;
        return v + t * w + cross(q, t);
    }
    // Negating the imaginary part inverts a unit quaternion only; other lengths would also need a
    // division by the squared length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    // Compares components, so q and -q differ here although they turn alike; angle_between gives 0
    // for them.
    bool operator==(const Quat&) const = default;
};

Quat slerp(Quat a, Quat b, float t);
float angle_between(Quat a, Quat b);  // degrees

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float lerpf(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float move_towards(float current, float target, float max_delta) {
    // The last step lands on the target instead of passing it: with max_delta 3, 9 towards 10
    // gives 10, while 0 towards 10 gives 3. A negative max_delta moves away from the target.
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}

}  // namespace hp
