/*
 * Builds the matrices that take a mesh point to the screen and multiplies them. Vectors are
 * columns, so the rightmost factor acts first and the full chain reads projection * view * world.
 */
#pragma once

#include <array>
#include <cmath>

#include "platform/engine/math.hpp"

namespace hp {

// A 4x4 float matrix, column-major (m[column * 4 + row]) as OpenGL reads it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }

    // The sums go into a separate result, so an operand may also be the target of the assignment,
    // as in a = a * b.
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
                r.at(row, c) = s;
            }
        return r;
    }
    // Takes w as 1 and leaves out the bottom row, so it suits trs, view and ortho matrices but not
    // perspective, which needs a divide by w.
    Vec3 transform_point(Vec3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }

    // Translation, then rotation, then scale applied to a point (T * R * S).
    static Mat4 trs(Vec3 t, Quat q, Vec3 s) {
        // The columns are the rotated axes, each stretched by its scale. With no rotation, scale 2
        // and translation (5,0,0), the point (1,0,0) goes to (7,0,0).
        Vec3 x = q * Vec3::right() * s.x, y = q * Vec3::up() * s.y, z = q * Vec3::forward() * s.z;
        Mat4 r;
        r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
        return r;
    }
    // World to camera space for a camera at `p` looking along its +z. The
    // world's +z forward becomes OpenGL's -z.
    static Mat4 view(Vec3 p, Quat q) {
        // The camera's axes become the rows, which inverts the rotation without a general inverse;
        // this needs a unit quaternion. For an unrotated camera at (0,0,-10), the world origin
        // gets z = -10, in front of it.
        Vec3 x = q * Vec3::right(), y = q * Vec3::up(), z = q * Vec3::forward();
        Mat4 r;
        r.m = {x.x, y.x, -z.x, 0, x.y,        y.y,        -z.y,      0,
               x.z, y.z, -z.z, 0, -dot(x, p), -dot(y, p), dot(z, p), 1};
        return r;
    }
    static Mat4 perspective(float fov_deg, float aspect, float near_plane, float far_plane) {
        // The angle is the vertical one, and 90 degrees gives f = 1. Depth runs from -1 at the
        // near plane to 1 at the far plane after the divide by w = -z, so the planes must differ
        // and aspect must not be zero.
        float f = 1.0f / std::tan(fov_deg * kDeg2Rad / 2);
        Mat4 r;
        r.m = {f / aspect,
               0,
               0,
               0,
               0,
               f,
               0,
               0,
               0,
               0,
               (far_plane + near_plane) / (near_plane - far_plane),
               -1,
               0,
               0,
               2 * far_plane * near_plane / (near_plane - far_plane),
               0};
        return r;
    }
    static Mat4 ortho(float l, float r_, float b, float t, float n, float f) {
        Mat4 r;
        // Maps the box to -1..1 on each axis: with l = 0 and r_ = 800, x = 200 gives -0.5.
        // Opposite sides must differ, or the divisions fail.
        r.m = {2 / (r_ - l),
               0,
               0,
               0,
               0,
               2 / (t - b),
               0,
               0,
               0,
               0,
               -2 / (f - n),
               0,
               -(r_ + l) / (r_ - l),
               -(t + b) / (t - b),
               -(f + n) / (f - n),
               1};
        return r;
    }
};

}  // namespace hp
