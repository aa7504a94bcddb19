/*
 * Keeps each tile's number and best time visible while its lock is not, by polling the locks.
 */
#include "level/level_tile_faces.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

void show_entry(const std::vector<Ref<GameObject>>& list, std::size_t i, bool visible) {
    if (i < list.size()) show(list[i], visible);
}

}  // namespace

void LevelTileFaces::update() {
    for (std::size_t i = 0; i < Locks.size(); ++i) {
        // An empty entry counts as unlocked. active_self looks at the lock's own switch, so hiding
        // the whole screen does not read as unlocking.
        const bool open = !Locks[i] || !Locks[i]->active_self();
        show_entry(numbers, i, open);
        show_entry(times, i, open);
    }
}

void LevelTileFaces::reflect(TypeBuilder<LevelTileFaces>& t) {
    t.field("Locks", &LevelTileFaces::Locks)
        .field("numbers", &LevelTileFaces::numbers)
        .field("times", &LevelTileFaces::times);
}

}  // namespace hp
