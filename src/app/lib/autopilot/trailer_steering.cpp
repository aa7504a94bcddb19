#include "app/lib/autopilot/trailer_steering.hpp"

#include <algorithm>
#include <cmath>

namespace hp::autopilot {

namespace {
// The inner loop's gain, over the least that keeps the fold stable
// (1 / (trailer length + hitch offset)).
constexpr double kFoldGain = 3.0;
}  // namespace

double reversing_curvature(const TruckModel& truck, const TrailerModel& trailer, double fold,
                           double wanted_fold) {
    const double a = trailer.hitch_behind, b = trailer.axle_behind;
    // The curvature that keeps a fold steady, backing or not.
    const double steady = std::sin(wanted_fold) / (b + a * std::cos(wanted_fold));
    const double k = steady + kFoldGain / (b + a) * wrap(fold - wanted_fold);
    const double most = std::tan(truck.max_steer) / truck.wheelbase;
    return std::clamp(k, -most, most);
}

double fold_for_curvature(const TrailerModel& trailer, double curvature, double most) {
    // Backing in a steady circle the trailer turns one way, the fold the other.
    return std::clamp(-std::atan(trailer.axle_behind * curvature), -most, most);
}

Pose2 trailer_axle(const TrailerModel& trailer, const Pose2& rear, double trailer_heading) {
    const Pose2 hitch = trailer.hitch_of(rear);
    return Pose2{hitch.x, hitch.z, trailer_heading}.moved(-trailer.axle_behind);
}

double pursuit_fold(const TrailerModel& trailer, const Pose2& axle, double aim_x, double aim_z,
                    double most) {
    // The axle travels backwards: its way is the trailer's heading turned round.
    const Pose2 way{axle.x, axle.z, wrap(axle.h + kPi)};
    const double dx = aim_x - way.x, dz = aim_z - way.z;
    const double ahead = dx * way.fx() + dz * way.fz();
    const double right = dx * way.fz() - dz * way.fx();
    const double dist = std::max(1.0, std::hypot(ahead, right));
    const double alpha = std::atan2(right, ahead);
    return fold_for_curvature(trailer, 2 * std::sin(alpha) / dist, most);
}

}  // namespace hp::autopilot
