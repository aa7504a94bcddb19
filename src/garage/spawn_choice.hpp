#pragma once

#include <cstddef>
#include <optional>

#include "platform/engine/service.hpp"

namespace hp {

// The spawn point that every level truck spawner of the engine takes instead
// of a random one (the autopilot's `run --spawn K`). Unset, or past the end of
// a spawner's list, the spawner picks at random as it always does.
class SpawnChoice : public Service {
  public:
    std::optional<std::size_t> index;
};

}  // namespace hp
