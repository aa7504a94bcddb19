/*
 * Tells whether a box overlaps any of a fixed set without testing them all. The constructor files
 * each box's index under every grid cell its bounding circle may reach, and `hits` runs the exact
 * test only on boxes filed in the cells around the query. Both must compute cells in the same way,
 * or an overlapping pair could be missed.
 */
#include "app/lib/autopilot/collision_map.hpp"

#include <cmath>

namespace hp::autopilot {

namespace {
// Half the diagonal, so the circle covers the box at any heading: half sizes 3 and 4 give 5.
double radius_of(const Box2& b) {
    return std::hypot(b.half_across, b.half_along);
}
}  // namespace

CollisionMap::CollisionMap(std::span<const Box2> boxes, double bucket)
    : boxes_(boxes.begin(), boxes.end()), bucket_(bucket) {
    for (std::uint32_t i = 0; i < boxes_.size(); ++i) {
        const Box2& b = boxes_[i];
        const double r = radius_of(b);
        // `floor` keeps cells equally wide across zero: with a bucket of 4, -1 falls in cell -1,
        // where truncation would give 0.
        const long x0 = std::lround(std::floor((b.x - r) / bucket_));
        const long x1 = std::lround(std::floor((b.x + r) / bucket_));
        const long z0 = std::lround(std::floor((b.z - r) / bucket_));
        const long z1 = std::lround(std::floor((b.z + r) / bucket_));
        for (long ix = x0; ix <= x1; ++ix)
            for (long iz = z0; iz <= z1; ++iz) buckets_[key(ix, iz)].push_back(i);
    }
}

bool CollisionMap::hits(const Box2& hull) const {
    const double r = radius_of(hull);
    const long x0 = std::lround(std::floor((hull.x - r) / bucket_));
    const long x1 = std::lround(std::floor((hull.x + r) / bucket_));
    const long z0 = std::lround(std::floor((hull.z - r) / bucket_));
    const long z1 = std::lround(std::floor((hull.z + r) / bucket_));
    for (long ix = x0; ix <= x1; ++ix)
        for (long iz = z0; iz <= z1; ++iz) {
            auto it = buckets_.find(key(ix, iz));
            if (it == buckets_.end()) continue;
            // A box filed in several cells may be tested more than once, which costs time but
            // cannot change the answer.
            for (std::uint32_t i : it->second)
                if (overlaps(hull, boxes_[i])) return true;
        }
    return false;
}

}  // namespace hp::autopilot
