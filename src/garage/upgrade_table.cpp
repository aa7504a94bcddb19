/*
 * Reads one upgrade level from the save and limits it to the valid range, so callers needn't check
 * it again.
 */
#include "garage/upgrade_table.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/store/store_service.hpp"

namespace hp {

int stored_upgrade_level(Engine& engine, std::string_view key) {
    const int stored = save_store(engine).get_int(key);
    // A stored 14 is used as 10 and a stored -2 as 0.
    const int used = std::clamp(stored, 0, kTopUpgradeLevel);
    if (used != stored)
        engine.log().write(std::string(key) + " " + std::to_string(stored) +
                           " is outside the upgrade levels 0 to 10; using " + std::to_string(used));
    return used;
}

}  // namespace hp
