#include "frontend/mesh_data.hpp"

#include <cmath>
#include <utility>

namespace hp::frontend {

namespace {

constexpr int kSegments = 24;

void add_quad(MeshData& m, Vec3 o, Vec3 du, Vec3 dv, Vec3 n) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : uv) {
        Vec3 p = o + du * c[0] + dv * c[1];
        m.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, c[0], c[1]});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData cube() {
    MeshData m;
    add_quad(m, {-.5f, -.5f, .5f}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    add_quad(m, {.5f, -.5f, -.5f}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    add_quad(m, {.5f, -.5f, .5f}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0});
    add_quad(m, {-.5f, -.5f, -.5f}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
    add_quad(m, {-.5f, .5f, .5f}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    add_quad(m, {-.5f, -.5f, -.5f}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0});
    return m;
}

MeshData plane() {
    MeshData m;
    add_quad(m, {-.5f, 0, -.5f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    return m;
}

// A disc of radius 0.5 at height y, facing up or down.
void add_cap(MeshData& m, float y, bool up) {
    auto center = static_cast<std::uint32_t>(m.vertices.size());
    float ny = up ? 1.0f : -1.0f;
    m.vertices.push_back({0, y, 0, 0, ny, 0, 0.5f, 0.5f});
    for (int i = 0; i <= kSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kSegments;
        float x = 0.5f * std::cos(a), z = 0.5f * std::sin(a);
        m.vertices.push_back({x, y, z, 0, ny, 0, 0.5f + x, 0.5f + z});
    }
    for (std::uint32_t i = 0; i < kSegments; ++i) {
        m.indices.push_back(center);
        m.indices.push_back(center + 1 + i);
        m.indices.push_back(center + 2 + i);
    }
}

// A surface of revolution about y from a profile of (radius, y, normal
// radius, normal y) points, bottom to top.
struct ProfilePoint {
    float r, y, nr, ny;
};
void add_revolution(MeshData& m, const std::vector<ProfilePoint>& profile) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    auto rows = static_cast<std::uint32_t>(profile.size());
    for (int i = 0; i <= kSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kSegments;
        float c = std::cos(a), s = std::sin(a);
        for (std::uint32_t k = 0; k < rows; ++k) {
            const ProfilePoint& p = profile[k];
            m.vertices.push_back({p.r * c, p.y, p.r * s, p.nr * c, p.ny, p.nr * s,
                                  static_cast<float>(i) / kSegments,
                                  static_cast<float>(k) / static_cast<float>(rows - 1)});
        }
    }
    for (std::uint32_t i = 0; i < kSegments; ++i)
        for (std::uint32_t k = 0; k + 1 < rows; ++k) {
            std::uint32_t a = base + i * rows + k, b = a + rows;
            for (std::uint32_t v : {a, b, a + 1, a + 1, b, b + 1}) m.indices.push_back(v);
        }
}

// Points on a quarter or half circle: a sphere's profile from angle a0 to a1
// (radians from the bottom pole), radius r in xz and ry in y, centred at cy.
void arc(std::vector<ProfilePoint>& out, float a0, float a1, int steps, float r, float ry,
         float cy) {
    for (int k = 0; k <= steps; ++k) {
        float a = a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(steps);
        float sr = std::sin(a), cr = -std::cos(a);
        Vec3 n = Vec3{sr / r, cr / ry, 0}.normalized();
        out.push_back({r * sr, cy + ry * cr, n.x, n.y});
    }
}

MeshData cylinder() {
    MeshData m;
    add_revolution(m, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}});
    add_cap(m, 0.5f, true);
    add_cap(m, -0.5f, false);
    return m;
}

MeshData cone() {
    MeshData m;
    // Slant normal of a cone of radius 0.5 and height 1.
    Vec3 n = Vec3{1, 0.5f, 0}.normalized();
    add_revolution(m, {{0.5f, -0.5f, n.x, n.y}, {0.0f, 0.5f, n.x, n.y}});
    add_cap(m, -0.5f, false);
    return m;
}

MeshData sphere() {
    MeshData m;
    std::vector<ProfilePoint> p;
    arc(p, 0, kPi, 16, 0.5f, 0.5f, 0);
    add_revolution(m, p);
    return m;
}

// Radius 0.5 round, 1 tall: caps a quarter of the height each, so that a
// size of (1, 2, 1) gives round ends.
MeshData capsule() {
    MeshData m;
    std::vector<ProfilePoint> p;
    arc(p, 0, kPi / 2, 8, 0.5f, 0.25f, -0.25f);
    arc(p, kPi / 2, kPi, 8, 0.5f, 0.25f, 0.25f);
    add_revolution(m, p);
    return m;
}

// A cylinder turned to lie along x.
MeshData wheel() {
    MeshData m = cylinder();
    for (MeshVertex& v : m.vertices) {
        std::swap(v.px, v.py);
        v.px = -v.px;
        std::swap(v.nx, v.ny);
        v.nx = -v.nx;
    }
    return m;
}

}  // namespace

MeshData make_mesh(MeshShape shape) {
    switch (shape) {
        case MeshShape::Cube:
            return cube();
        case MeshShape::Cylinder:
            return cylinder();
        case MeshShape::Sphere:
            return sphere();
        case MeshShape::Capsule:
            return capsule();
        case MeshShape::Plane:
            return plane();
        case MeshShape::Cone:
            return cone();
        case MeshShape::Wheel:
            return wheel();
    }
    return cube();
}

}  // namespace hp::frontend
