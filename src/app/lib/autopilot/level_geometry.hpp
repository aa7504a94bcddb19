#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lib/autopilot/plane.hpp"
#include "app/lib/autopilot/truck_model.hpp"

namespace hp {
class Engine;
class GameObject;
}  // namespace hp

namespace hp::autopilot {

// What the autopilot reads from a level: the truck, where it stands, where it
// must park, and the solid things on the ground around it.
struct LevelGeometry {
    GameObject* truck = nullptr;  // the "Player" body
    TruckModel model;
    Pose2 start;                  // rear axle
    Pose2 goal;                   // rear axle, parked
    std::vector<Box2> obstacles;  // footprints of everything solid the truck may touch
    double steer_limit = 0.75;    // radians: the truck's own full lock
};

// Reads the level that is loaded. Empty, with `problem` said, when the scene
// has no truck or no parking place.
std::optional<LevelGeometry> read_level(Engine& engine, std::string& problem);

}  // namespace hp::autopilot
