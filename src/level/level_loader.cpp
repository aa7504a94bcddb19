#include "level/level_loader.hpp"

#include <algorithm>

#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void LevelLoader::start() {
    for (const auto& level : Levels) show(level, false);
    if (Levels.empty()) {
        log().write("level loader has no levels to show");
        return;
    }
    // Continue past the last level or back below 0 leaves an index outside
    // the list: show the nearest level that exists; the stored key stays.
    const int stored = save_store(engine()).get_int(keys::kTruckLevelID);
    const int last = static_cast<int>(Levels.size()) - 1;
    const int shown = std::clamp(stored, 0, last);
    if (shown != stored)
        log().write("TruckLevelID " + std::to_string(stored) +
                    " is outside the level list; showing level " + std::to_string(shown));
    show(Levels[static_cast<std::size_t>(shown)], true);
}

void LevelLoader::reflect(TypeBuilder<LevelLoader>& t) {
    t.field("Levels", &LevelLoader::Levels);
}

}  // namespace hp
