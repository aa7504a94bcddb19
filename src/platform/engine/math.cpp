/*
 * Builds, converts and blends rotations held as quaternions. Angles come in and go out in degrees
 * and are turned to radians only around the trigonometric calls. Results are brought back to unit
 * length where rounding or blending could spoil it, because rotating a vector and inverse() both
 * rely on that length.
 */
#include "platform/engine/math.hpp"

namespace hp {

Quat Quat::axis_angle(Vec3 axis, float degrees) {
    Vec3 n = axis.normalized();
    // A quaternion holds the sine and cosine of half the angle: 90 degrees about up gives about
    // (0, 0.707, 0, 0.707).
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(Vec3 d) {
    // The rightmost factor acts first on a vector, so this order must match the matrix that
    // to_euler takes apart.
    return axis_angle(Vec3::up(), d.y) * axis_angle(Vec3::right(), d.x) *
           axis_angle(Vec3::forward(), d.z);
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return identity();
    return {x / l, y / l, z / l, w / l};
}

namespace {
float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 or just below it; both become 0 to stay inside
    // the range.
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}
}  // namespace

Vec3 Quat::to_euler() const {
    // Matrix entries of R = Ry * Rx * Rz that the decomposition needs.
    float m12 = 2 * (y * z - w * x);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m02 = 2 * (x * z + w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    float ex, ey, ez;
    // m12 is minus the sine of x. Near 90 or -90 degrees y and z turn about the same axis and
    // cannot be told apart, so z is set to 0 and y takes the whole turn: euler(90, 30, 10) comes
    // back as (90, 20, 0).
    if (std::fabs(m12) > 0.99999f) {
        ex = (m12 < 0 ? 90.0f : -90.0f);
        ez = 0;
        ey = std::atan2(-m20, m00) * kRad2Deg;
    } else {
        // Rounding can push the value just past 1, where asin would return NaN.
        ex = std::asin(std::clamp(-m12, -1.0f, 1.0f)) * kRad2Deg;
        ey = std::atan2(m02, m22) * kRad2Deg;
        ez = std::atan2(m10, m11) * kRad2Deg;
    }
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.length_sq() < 1e-12f) return identity();
    Vec3 r = cross(up, f);
    // With forward (0, 1, 0) and the default up the first product is zero; world forward then
    // gives a right axis of (-1, 0, 0).
    if (r.length_sq() < 1e-12f) r = cross(Vec3::forward(), f);
    r = r.normalized();
    Vec3 u = cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component that is known to be large, as w can be 0. A
    // half turn about y has trace -1 and takes the m11 branch: s is 4 and q is (0, 1, 0, 0).
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat slerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Under about 3.6 degrees of rotation sin(th) nears zero, and rounding may put d above 1,
    // outside acos. A straight blend is close enough here.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

float angle_between(Quat a, Quat b) {
    // From the rotation taking a to b; atan2 keeps small angles exact where
    // acos of a dot product near 1 loses them in float.
    Quat r = a.inverse() * b;
    float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // The absolute value treats r and -r alike, so the result stays within 0 to 180.
    return 2.0f * std::atan2(s, std::fabs(r.w)) * kRad2Deg;
}

}  // namespace hp
