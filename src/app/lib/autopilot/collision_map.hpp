#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "app/lib/autopilot/plane.hpp"

namespace hp::autopilot {

// Boxes bucketed on a coarse grid, so that a hull is tested against the boxes
// near it only.
class CollisionMap {
  public:
    CollisionMap(std::span<const Box2> boxes, double bucket = 4.0);
    bool hits(const Box2& hull) const;

  private:
    std::int64_t key(long ix, long iz) const {
        return (static_cast<std::int64_t>(ix) << 32) ^ (iz & 0xffffffff);
    }
    std::vector<Box2> boxes_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> buckets_;
    double bucket_;
};

}  // namespace hp::autopilot
