#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/lib/autopilot/plane.hpp"

namespace hp::autopilot {

// Boxes bucketed on a coarse grid, so that a hull is tested against the boxes
// near it only. The grid covers the boxes' reach and is stored flat (each
// cell's boxes one after the other), since the search asks it for every move.
class CollisionMap {
  public:
    CollisionMap(std::span<const Box2> boxes, double bucket = 4.0);
    bool hits(const Box2& hull) const;

  private:
    struct Cells {
        long x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // the cells a box or a hull reaches
    };
    Cells cells_of(const Box2& b) const;
    std::size_t cell(long ix, long iz) const {
        return static_cast<std::size_t>((iz - z0_) * nx_ + (ix - x0_));
    }
    std::vector<Box2> boxes_;
    std::vector<BoxAxes> axes_;  // of each box
    double bucket_;
    long x0_ = 0, z0_ = 0, nx_ = 0, nz_ = 0;
    std::vector<std::uint32_t> starts_;  // cell c holds items_[starts_[c] .. starts_[c + 1])
    std::vector<std::uint32_t> items_;
};

}  // namespace hp::autopilot
