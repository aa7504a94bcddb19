#pragma once

#include <string_view>

namespace hp {

class Engine;

// The top level of every upgrade track; the "Completed" label and the label
// after a bought step are fixed at it.
inline constexpr int kTopUpgradeLevel = 10;

// The stored level under `key`, read as the nearest of 0 to 10 when the save
// holds a value outside them (logged; the key is left as it is).
int stored_upgrade_level(Engine& engine, std::string_view key);

}  // namespace hp
