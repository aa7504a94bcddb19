#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math.hpp"

namespace hp {

// The texts of the level's readings over the view (speed, gear, the way to
// the place). Pure functions, so that the readings can be checked without a
// scene.

// The truck's speed from the drive controller's miles per hour, in whole
// kilometres per hour: speed_text(10) == "16 km/h". Backwards reads the same.
std::string speed_text(float mph);

// The gear as an automatic's selector shows it: "R" while the player has
// chosen reverse, "N" while the truck stands with the throttle in its dead
// zone, otherwise the controller's gear counted from 1.
std::string gear_text(bool reverse_chosen, float mph, float throttle, int current_gear);

// Where the place lies seen from the truck, on the ground plane.
struct GoalReading {
    float metres = 0;   // straight-line distance, heights left out
    float bearing = 0;  // degrees from the truck's heading, (-180, 180], positive to the right
};
GoalReading goal_reading(Vec3 truck, Vec3 truck_forward, Vec3 place);

// One of eight arrows for a bearing: "↑" straight ahead (within 22.5
// degrees), "↗", "→" to the right, ... "↓" behind, ... "↖".
std::string_view arrow_glyph(float bearing);

// Whole metres: distance_text(23.4) == "23 m".
std::string distance_text(float metres);

}  // namespace hp
