#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/lib/autopilot/planner.hpp"

namespace hp::autopilot {

// What the autopilot's plan of a level says about its drive. A level's drive
// is the plan of each stage (to the fuel stop, to the trailer or the loader,
// into the place) one after the other; replans after a knock are left out, so
// the figure depends on the level and the start, not on how a drive went.
struct PlanMeasure {
    double length = 0;          // metres driven, forward and reverse
    int direction_changes = 0;  // forward to reverse or back, stages joined included
    // Metres between the hull (and a towed trailer's) and the nearest solid box,
    // at the tightest point of the drive; none when nothing is near.
    std::optional<double> tightest;
    double drive_seconds = 0;  // at the tracker's speeds, with its stops and the hold in the place
    int first_dir = 0, last_dir = 0;  // of travel; 0 for a plan with no move
};

// Measures one planned drive of `truck` among `obstacles`.
PlanMeasure measure_plan(std::span<const PathPoint> path, const TruckModel& truck,
                         std::span<const Box2> obstacles);

// The drive of `first` followed by that of `then`: lengths and times add up,
// a change of direction where they meet counts, the tightest of the two stays.
PlanMeasure joined(const PlanMeasure& first, const PlanMeasure& then);

// The difficulty figure: the sum of four parts, each with a rule a level
// designer can work out by hand (docs/autopilot.md):
//   length     the metres driven / 25
//   changes    1.5 for each change between forward and reverse
//   clearance  1.5 / the tightest clearance in metres (at most 6; 0 with nothing near)
//   clock      4 x the drive's seconds / the clock's seconds (0 without a clock)
struct Difficulty {
    double length = 0, changes = 0, clearance = 0, clock = 0;
    double total() const { return length + changes + clearance + clock; }
};
inline constexpr double kMetresPerPoint = 25;
inline constexpr double kPointsPerChange = 1.5;
inline constexpr double kClearanceMetrePoints = 1.5;
inline constexpr double kMaxClearancePoints = 6;
inline constexpr double kClockPoints = 4;

Difficulty difficulty(const PlanMeasure& drive, std::optional<double> clock_seconds);

// "9.3 = 2.1 length + 2.0 changes + 4.2 clearance + 1.0 clock", each to one decimal.
std::string breakdown(const Difficulty& d);

}  // namespace hp::autopilot
