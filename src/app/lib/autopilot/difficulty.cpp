/*
 * Measures a planned drive and turns the measure into difficulty points. measure_plan() walks the
 * path once, adding up length, time and direction changes while nearest() keeps the smallest gap
 * to an obstacle. joined() chains the measures of successive stages, and difficulty() then weighs
 * the result against the clock, if there is one.
 */
#include "app/lib/autopilot/difficulty.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/lib/autopilot/path_tracker.hpp"

namespace hp::autopilot {

namespace {

// The time the tracker takes to stop at the end of a run and set off again,
// and the judge's hold in the place.
constexpr double kStopSeconds = 2;
constexpr double kHoldSeconds = 4;
// Boxes farther than this from the hull do not count as near.
constexpr double kNear = 10;

// Listed in order round the box, so that corners j and (j + 1) % 4 bound a side in gap().
std::array<Pose2, 4> corners(const Box2& b) {
    const Pose2 c{b.x, b.z, b.h};
    return {c.moved(b.half_along, b.half_across), c.moved(b.half_along, -b.half_across),
            c.moved(-b.half_along, -b.half_across), c.moved(-b.half_along, b.half_across)};
}

double point_to_segment(const Pose2& p, const Pose2& a, const Pose2& b) {
    const double dx = b.x - a.x, dz = b.z - a.z;
    const double len2 = dx * dx + dz * dz;
    // Clamping keeps the nearest point on the segment; one of zero length counts as its point a.
    const double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz));
}

// The gap between two boxes on the ground: 0 when they overlap, else the
// nearest corner of one to a side of the other.
double gap(const Box2& a, const Box2& b) {
    if (overlaps(a, b)) return 0;
    const auto ca = corners(a), cb = corners(b);
    double best = 1e9;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Both ways are needed, as the nearest corner may belong to either box.
            best = std::min(best, point_to_segment(ca[i], cb[j], cb[(j + 1) % 4]));
            best = std::min(best, point_to_segment(cb[i], ca[j], ca[(j + 1) % 4]));
        }
    return best;
}

double radius(const Box2& b) {
    return std::hypot(b.half_across, b.half_along);
}

void nearest(const Box2& hull, std::span<const Box2> obstacles, std::optional<double>& tightest) {
    for (const Box2& o : obstacles) {
        const double centres = std::hypot(o.x - hull.x, o.z - hull.z);
        const double reach = std::min(kNear, tightest.value_or(kNear));
        // Centre distance less both radii is never more than the true gap, so this skips the
        // costly test for boxes that cannot beat the tightest gap so far.
        if (centres - radius(o) - radius(hull) > reach) continue;
        const double g = gap(hull, o);
        if (g <= reach) tightest = g;
    }
}

}  // namespace

PlanMeasure measure_plan(std::span<const PathPoint> path, const TruckModel& truck,
                         std::span<const Box2> obstacles) {
    PlanMeasure m;
    const PathTracker::Tuning speeds;
    int dir = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const PathPoint& p = path[i];
        nearest(truck.hull(p.pose, 0), obstacles, m.tightest);
        if (truck.trailer)
            nearest(truck.trailer->hull(p.pose, p.trailer_heading, 0), obstacles, m.tightest);
        // The first pose counts for clearance but has no step leading to it.
        if (i == 0) continue;
        const double step = distance(path[i - 1].pose, p.pose);
        if (step <= 0) continue;
        m.length += step;
        m.drive_seconds += step / (p.dir < 0 ? speeds.reverse_speed : speeds.forward_speed);
        if (dir != 0 && p.dir != dir) {
            ++m.direction_changes;
            m.drive_seconds += kStopSeconds;
        }
        if (m.first_dir == 0) m.first_dir = p.dir;
        dir = m.last_dir = p.dir;
    }
    // The last stop has no direction change to count it: forward, reverse, forward costs 2 x 2 s
    // for the changes and 2 + 4 s here.
    if (m.first_dir != 0) m.drive_seconds += kStopSeconds + kHoldSeconds;
    return m;
}

PlanMeasure joined(const PlanMeasure& first, const PlanMeasure& then) {
    PlanMeasure m = first;
    m.length += then.length;
    m.direction_changes += then.direction_changes;
    m.drive_seconds += then.drive_seconds;
    // No stop time is added, since the first plan's seconds already include its final stop. A plan
    // with no move has direction 0 and makes no change.
    if (first.last_dir != 0 && then.first_dir != 0 && first.last_dir != then.first_dir)
        ++m.direction_changes;
    if (then.tightest)
        m.tightest = std::min(then.tightest.value_or(1e9), first.tightest.value_or(1e9));
    if (m.first_dir == 0) m.first_dir = then.first_dir;
    if (then.last_dir != 0) m.last_dir = then.last_dir;
    return m;
}

// For example, 100 m, 2 changes, 0.5 m clearance and 60 s of a 120 s clock give 4 + 3 + 3 + 2 =
// 12.
Difficulty difficulty(const PlanMeasure& drive, std::optional<double> clock_seconds) {
    Difficulty d;
    d.length = drive.length / kMetresPerPoint;
    d.changes = kPointsPerChange * drive.direction_changes;
    // The cap takes over below 0.25 m; the floor of 1 mm avoids dividing by zero when the boxes
    // overlap.
    if (drive.tightest)
        d.clearance =
            std::min(kMaxClearancePoints, kClearanceMetrePoints / std::max(*drive.tightest, 1e-3));
    if (clock_seconds && *clock_seconds > 0)
        d.clock = kClockPoints * drive.drive_seconds / *clock_seconds;
    return d;
}

std::string breakdown(const Difficulty& d) {
    char buf[128];
    std::snprintf(buf, sizeof buf,
                  "%.1f = %.1f length + %.1f changes + %.1f clearance + %.1f clock", d.total(),
                  d.length, d.changes, d.clearance, d.clock);
    return buf;
}

}  // namespace hp::autopilot
