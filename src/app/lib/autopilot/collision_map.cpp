/*
 * Tells whether an oriented box touches one of a fixed set of boxes. The constructor copies the
 * boxes, precomputes their axes and files their indices under grid cells; hits() looks up the
 * cells under the hull and runs the exact overlap test there. Both take their cells from
 * cells_of() with the final bucket size, so a box and a hull that overlap share a cell.
 */
#include "app/lib/autopilot/collision_map.hpp"

#include <algorithm>
#include <cmath>

namespace hp::autopilot {

namespace {

double radius_of(const Box2& b) {
    return std::hypot(b.half_across, b.half_along);
}

// Grids larger than this take larger buckets (boxes strewn kilometres apart).
constexpr long kMostCells = 1L << 20;

}  // namespace

CollisionMap::Cells CollisionMap::cells_of(const Box2& b) const {
    // The half diagonal covers the box at any heading: half sizes 1 and 3 give r = 3.16, so at x =
    // 10 with 4 m buckets it reaches cells 1 to 3.
    const double r = radius_of(b);
    return {
        std::lround(std::floor((b.x - r) / bucket_)), std::lround(std::floor((b.z - r) / bucket_)),
        std::lround(std::floor((b.x + r) / bucket_)), std::lround(std::floor((b.z + r) / bucket_))};
}

CollisionMap::CollisionMap(std::span<const Box2> boxes, double bucket)
    : boxes_(boxes.begin(), boxes.end()), bucket_(bucket) {
    if (boxes_.empty()) return;
    for (const Box2& b : boxes_) axes_.push_back(axes_of(b));
    std::vector<Cells> reach;
    for (;;) {
        reach.clear();
        Cells all{0, 0, -1, -1};
        for (const Box2& b : boxes_) {
            const Cells c = cells_of(b);
            all = reach.empty() ? c
                                : Cells{std::min(all.x0, c.x0), std::min(all.z0, c.z0),
                                        std::max(all.x1, c.x1), std::max(all.z1, c.z1)};
            reach.push_back(c);
        }
        x0_ = all.x0;
        z0_ = all.z0;
        nx_ = all.x1 - all.x0 + 1;
        nz_ = all.z1 - all.z0 + 1;
        if (nx_ * nz_ <= kMostCells) break;
        bucket_ *= 2;
    }
    // Counted first, then filled: each cell's boxes lie together in items_.
    starts_.assign(static_cast<std::size_t>(nx_ * nz_) + 1, 0);
    // Counts go one slot late, so the running sum yields start offsets: counts 2, 0, 3 become 0,
    // 2, 2, 5.
    for (const Cells& c : reach)
        for (long iz = c.z0; iz <= c.z1; ++iz)
            for (long ix = c.x0; ix <= c.x1; ++ix) ++starts_[cell(ix, iz) + 1];
    for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
    items_.resize(starts_.back());
    std::vector<std::uint32_t> fill(starts_.begin(), starts_.end() - 1);
    for (std::uint32_t i = 0; i < reach.size(); ++i)
        for (long iz = reach[i].z0; iz <= reach[i].z1; ++iz)
            for (long ix = reach[i].x0; ix <= reach[i].x1; ++ix) items_[fill[cell(ix, iz)]++] = i;
}

bool CollisionMap::hits(const Box2& hull) const {
    if (boxes_.empty()) return false;
    const Cells c = cells_of(hull);
    const BoxAxes hull_axes = axes_of(hull);
    // A hull off the grid leaves an empty range here, which keeps cell() within starts_.
    const long x0 = std::max(c.x0, x0_), x1 = std::min(c.x1, x0_ + nx_ - 1);
    const long z0 = std::max(c.z0, z0_), z1 = std::min(c.z1, z0_ + nz_ - 1);
    for (long iz = z0; iz <= z1; ++iz)
        for (long ix = x0; ix <= x1; ++ix) {
            const std::size_t k = cell(ix, iz);
            for (std::uint32_t i = starts_[k]; i < starts_[k + 1]; ++i)
                if (overlaps(hull, hull_axes, boxes_[items_[i]], axes_[items_[i]])) return true;
        }
    return false;
}

}  // namespace hp::autopilot
