/*
 * Turns a collider description and a scale into a Bullet shape, and gives a body's compound its
 * inertia. Mirrored scales count by their size, and small dimensions are raised to a minimum so
 * that no shape collapses. A wheel has no shape and yields null, so callers must sort wheels out
 * first.
 */
#include "platform/physics/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace hp::physics_detail {

namespace {

constexpr float kMinExtent = 1e-3f;
constexpr float kDefaultMargin = 0.04f;

Vec3 abs3(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float axis(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

}  // namespace

std::unique_ptr<btCollisionShape> make_shape(const ColliderDesc& desc, Vec3 scale) {
    const Vec3 s = abs3(scale);
    switch (desc.kind) {
        case ColliderShape::Box: {
            Vec3 half = abs3(hp::scale(desc.dims, s)) * 0.5f;
            half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent),
                    std::max(half.z, kMinExtent)};
            auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
            // Bullet keeps the margin inside the box: thin boxes need a thinner one.
            float smallest = std::min({half.x, half.y, half.z});
            // A box 0.02 thick has a half extent of 0.01 and gets a margin of 0.005.
            box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
            return box;
        }
        case ColliderShape::Sphere: {
            float r = std::fabs(desc.dims.x) * std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(std::max(r, kMinExtent));
        }
        case ColliderShape::Capsule: {
            int dir = std::clamp(static_cast<int>(desc.dims.z), 0, 2);
            // The radius follows the larger scale across the axis, the length the scale along it.
            // The height includes both caps: height 2 and radius 0.5 leave a cylinder of 1, and a
            // height below the diameter leaves a ball.
            float across = std::max(axis(s, (dir + 1) % 3), axis(s, (dir + 2) % 3));
            float r = std::max(std::fabs(desc.dims.x) * across, kMinExtent);
            float length = std::fabs(desc.dims.y) * axis(s, dir);
            float cylinder = std::max(length - 2 * r, 0.0f);
            if (dir == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (dir == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Wheel:
            break;
    }
    return nullptr;
}

btVector3 body_inertia(const btCompoundShape& compound, float mass) {
    btVector3 inertia(0, 0, 0);
    if (compound.getNumChildShapes() > 0) compound.calculateLocalInertia(mass, inertia);
    // A flat or empty body would not turn at all about some axis.
    if (compound.getNumChildShapes() == 0) {
        // A solid ball's 2/5 m r² with radius 0.5: mass 10 gives 1.
        const float ball = 0.4f * mass * 0.25f;
        return {ball, ball, ball};
    }
    const float least = 1e-3f * mass;
    return {std::max(inertia.x(), least), std::max(inertia.y(), least),
            std::max(inertia.z(), least)};
}

}  // namespace hp::physics_detail
