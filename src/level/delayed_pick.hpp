#pragma once

#include <cstddef>
#include <string_view>

namespace hp {

class Behaviour;

// What the delayed placements (`gecikme`, `geciktirpark`) share: the delay
// from their start to the placement, and the guard for an empty candidate list.
inline constexpr double kDelayedPlacementSeconds = 2;

// True when `count` candidates exist; otherwise one log line naming the
// behaviour's object and the empty list ("gecikme on Level/Spawner: Vehicle is
// empty; nothing is placed").
bool has_candidates(const Behaviour& behaviour, std::string_view type, std::string_view list,
                    std::size_t count);

// A uniform pick of 0 .. count - 1 from the engine's random numbers (count > 0).
std::size_t pick_index(const Behaviour& behaviour, std::size_t count);

}  // namespace hp
