#pragma once

#include "platform/engine/math.hpp"

namespace hp::frontend {

// A line in world space, drawn over the 3D view (collider outlines).
struct WorldLine {
    Vec3 a, b;
    Color color;
};

}  // namespace hp::frontend
