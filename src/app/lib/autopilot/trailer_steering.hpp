#pragma once

#include "app/lib/autopilot/plane.hpp"
#include "app/lib/autopilot/truck_model.hpp"

namespace hp::autopilot {

// Backing a trailer: the law the planner's reverse moves and the tracker
// share. A reversing trailer is unstable (its fold grows by itself), so the
// truck is steered by the fold: an inner loop holds the fold at a wanted
// angle, and an outer loop picks that angle so that the trailer's axle
// runs onto its path (pure pursuit of a point on the path, for the axle).
//
// Fold: the truck's heading less the trailer's, in radians.

// The truck's curvature (1/m, the sign of plane.hpp's heading rate per metre
// driven forwards) that holds the fold of a reversing trailer at
// `wanted_fold`, with feedback on the fold it has; within the truck's lock.
double reversing_curvature(const TruckModel& truck, const TrailerModel& trailer, double fold,
                           double wanted_fold);

// The fold that bends the reversing trailer's axle path at `curvature` (the
// trailer's heading rate per metre its axle goes back), within `most`.
double fold_for_curvature(const TrailerModel& trailer, double curvature, double most);

// Where the trailer's axle stands, facing the trailer's way.
Pose2 trailer_axle(const TrailerModel& trailer, const Pose2& rear, double trailer_heading);

// The fold that takes the trailer's axle, backing, towards `aim` (a point
// behind it on its path), within `most`.
double pursuit_fold(const TrailerModel& trailer, const Pose2& axle, double aim_x, double aim_z,
                    double most);

// The reversing fold the law keeps to at the most (a jack-knife guard), and
// the most it asks for.
inline constexpr double kReverseFoldLimit = 0.8;
inline constexpr double kReverseWantedFold = 0.5;
// The pursuit's look-behind for the trailer's axle, metres.
inline constexpr double kTrailerLookBehind = 6.0;

}  // namespace hp::autopilot
