#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/lib/autopilot/plane.hpp"
#include "app/lib/autopilot/truck_model.hpp"

namespace hp::autopilot {

// A point of a planned drive: the rear axle's pose, the direction of travel
// there (+1 forward, -1 reverse) and the steer angle (radians) that gets there.
struct PathPoint {
    Pose2 pose;
    int dir = 1;
    double steer = 0;
    double trailer_heading = 0;  // with a trailer in tow
};

struct PlanOptions {
    double margin = 0.3;        // clearance kept around the hull, metres
    double step = 1.5;          // length of one move of the search
    double cell = 0.5;          // position cells of the search
    int headings = 72;          // heading cells
    int max_nodes = 400000;     // moves searched before giving up
    double reverse_cost = 1.6;  // a metre backwards counts this much
    double switch_cost = 12;    // a change between forward and reverse
    double steer_cost = 0.4;    // per move at full lock
    double turn_cost = 0.6;     // per change of steer (full lock to straight)
    double heuristic_weight = 1.3;
    double goal_lateral = 0.2;   // final straight may start this far off the place's axis
    double goal_heading = 0.05;  // ... and this far off its heading (radians)
    double run_in = 7.0;         // the last straight into the place, at least (metres)
    double spacing = 0.25;       // distance between the points of the result
    bool tow_reverse = true;     // with a trailer: back it too (else forward only)
};

// Plans a drive of the truck's rear axle from `start` to `goal` (a car that
// turns no tighter than its model allows, forward and in reverse) that keeps
// the hull clear of every box. With a trailer in the model (starting at
// `trailer_heading`) it plans over the fold too, keeping both hulls clear:
// forward the trailer follows its hitch; backing, each move holds a fold and
// the steer follows it (trailer_steering.hpp), within the jack-knife guard;
// the trailer must end in line too. Empty, with `why` said, when none is found.
std::optional<std::vector<PathPoint>> plan_drive(const TruckModel& truck, const Pose2& start,
                                                 const Pose2& goal, std::span<const Box2> obstacles,
                                                 const PlanOptions& options, std::string& why,
                                                 double trailer_heading = 0);

}  // namespace hp::autopilot
