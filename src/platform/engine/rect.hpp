#pragma once

#include <algorithm>

#include "platform/engine/math.hpp"

namespace hp {

// A screen rectangle in pixels: x, y of its lower-left corner, then its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Edges included; a negative size counts from the other side.
    bool contains(Vec2 p) const {
        float x0 = std::min(x, x + width), x1 = std::max(x, x + width);
        float y0 = std::min(y, y + height), y1 = std::max(y, y + height);
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace hp
