#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lib/autopilot/plane.hpp"
#include "app/lib/autopilot/truck_model.hpp"

namespace hp {
class Engine;
class GameObject;
class Transform;
}  // namespace hp

namespace hp::autopilot {

// What the autopilot reads from a level: the truck, where it stands, where it
// must park, and the solid things on the ground around it.
struct LevelGeometry {
    GameObject* truck = nullptr;    // the "Player" body
    GameObject* trailer = nullptr;  // the level's trailer ("Trailer" with a Trailer), if any
    bool coupled = false;           // the trailer hangs on the truck
    TruckModel model;               // with the trailer's model while coupled
    Pose2 start;                    // rear axle
    double trailer_heading = 0;     // while coupled
    std::optional<Pose2> goal;      // rear axle, parked; none while the place is hidden
    std::optional<Pose2> hitch;     // rear axle where the truck's hitch meets the trailer's
    bool loader = false;            // `hitch` is a switch of the level that shows the place
    std::vector<Box2> obstacles;    // footprints of everything solid the truck may touch
    double steer_limit = 0.75;      // radians: the truck's own full lock
};

// Reads the level that is loaded. Empty, with `problem` said, when the scene
// has no truck, or neither a parking place nor a trailer to fetch.
std::optional<LevelGeometry> read_level(Engine& engine, std::string& problem);

// The heading (plane.hpp's sense) an object faces.
double heading_of(const Transform& transform);

}  // namespace hp::autopilot
