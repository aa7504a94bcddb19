#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/engine/service.hpp"

namespace hp {

// The object that holds a level's truck spawner; a trailer's own spawner sits
// on another object ("TrailerSpawner") and keeps its own spot list.
inline constexpr std::string_view kTruckSpawner = "Spawner";

// The spawn point that the level's truck spawner (the VehicleLoader on
// "Spawner") takes instead of a random one (the autopilot's `run --spawn K`).
// Unset, or past the end of the spawner's list, it picks at random as it
// always does; other spawners are left alone.
class SpawnChoice : public Service {
  public:
    std::optional<std::size_t> index;
};

}  // namespace hp
