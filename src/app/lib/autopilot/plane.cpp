/*
 * Tests turned boxes for overlap by projecting both onto the two axes of each; the overload
 * without axes works them out and passes them on.
 */
#include "app/lib/autopilot/plane.hpp"

#include <algorithm>

namespace hp::autopilot {

namespace {
// Half the box's extent along the unit direction (dx, dz).
double reach(const Box2& b, const BoxAxes& a, double dx, double dz) {
    return b.half_across * std::fabs(a.ax * dx + a.az * dz) +
           b.half_along * std::fabs(a.bx * dx + a.bz * dz);
}
}  // namespace

BoxAxes axes_of(const Box2& b) {
    const double s = std::sin(b.h), c = std::cos(b.h);
    // Heading 0 gives across (1, 0) and along (0, 1).
    return {c, -s, s, c};
}

bool overlaps(const Box2& a, const Box2& b) {
    return overlaps(a, axes_of(a), b, axes_of(b));
}

bool overlaps(const Box2& a, const BoxAxes& pa, const Box2& b, const BoxAxes& pb) {
    const double dx = b.x - a.x, dz = b.z - a.z;
    const double dirs[4][2] = {{pa.ax, pa.az}, {pa.bx, pa.bz}, {pb.ax, pb.az}, {pb.bx, pb.bz}};
    for (const auto& d : dirs) {
        const double gap = std::fabs(dx * d[0] + dz * d[1]);
        // One separating direction is enough to stop. Boxes that just touch count as overlapping.
        if (gap > reach(a, pa, d[0], d[1]) + reach(b, pb, d[0], d[1])) return false;
    }
    return true;
}

}  // namespace hp::autopilot
