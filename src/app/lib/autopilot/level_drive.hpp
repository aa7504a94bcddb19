#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/lib/autopilot/difficulty.hpp"

namespace hp {
class Engine;
}

namespace hp::autopilot {

class Autopilot;

// How a drive ended: won (the judge has recorded the win and paid out), or
// why not ("stuck: ...", "lost, collisions 2", "not parked within 600 s").
struct DriveEnd {
    bool won = false;
    std::string result;
    // From the plans of the drive (difficulty.hpp); none when nothing was planned.
    std::optional<Difficulty> difficulty;
};

// The most game time a drive may take before it counts as lost.
inline constexpr double kMaxDriveSeconds = 600;

// Runs frames until no scene load is pending and `frames` have passed (the
// chase camera reloads a level once on a first start; the truck comes to
// rest on its wheels).
void settle_level(Engine& engine, double dt, int frames = 10);

// The autopilot drives the level that is loaded and settled until the judge
// shown has paid out the win, the level is lost, the pilot is stuck, or
// kMaxDriveSeconds have passed. It presses nothing: the win panel stays as
// the judge showed it. The drive's difficulty comes from the first plan of
// each stage and the level's clock when the pilot took over. `after_frame` runs after each frame
// (progress lines, a trace).
DriveEnd drive_to_win(Engine& engine, double dt,
                      const std::function<void(const Autopilot&)>& after_frame = {});

}  // namespace hp::autopilot
