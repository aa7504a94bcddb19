/*
 * Fills the level-select screen from the save store and writes the player's choice back to it.
 * `start` reads the unlocked count into `temp`, which `SelectLevel` later uses as its limit, then
 * fills one row of time and stars per `bestTime` entry. The chosen id goes under the key that
 * LevelLoader reads when the level scene starts.
 */
#include "level/level_select.hpp"

#include <algorithm>

#include "level/clock_text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

// Shows or hides entry `i` of a list that may be shorter.
void show_entry(const std::vector<Ref<GameObject>>& list, std::size_t i, bool visible) {
    if (i < list.size()) show(list[i], visible);
}

}  // namespace

void LevelSelect::start() {
    SaveStore& store = save_store(engine());
    const int unlocked = store.get_int(keys::kTruckLevelNum);
    log().write("suanki level" + std::to_string(unlocked));
    temp = unlocked;

    // A negative count becomes 0 before the cast; cast directly, it would turn into a huge
    // unsigned number and hide every lock.
    const std::size_t open = static_cast<std::size_t>(std::max(temp, 0));
    // With 3 unlocked, locks 0 to 2 are hidden; a count beyond the list stops at its end.
    for (std::size_t i = 0; i < std::min(open, Locks.size()); ++i) show(Locks[i], false);

    for (std::size_t i = 0; i < bestTime.size(); ++i) {
        const int level = static_cast<int>(i);
        set_text(bestTime[i], clock_text(store.get_float(keys::truck_minutes(level)),
                                         store.get_float(keys::truck_seconds(level))));
        show_stars(i, store.get_int(keys::star(level)));
    }
}

void LevelSelect::show_stars(std::size_t level, int stars) {
    if (stars < 0 || stars > 3) return;  // unknown counts leave the pictures as they are
    // The pictures add up: 2 stars show the first and second and hide the third, while 0 hides all
    // three.
    show_entry(star1Level, level, stars >= 1);
    show_entry(star2Level, level, stars >= 2);
    show_entry(star3Level, level, stars >= 3);
}

void LevelSelect::SelectLevel(std::int32_t id) {
    // The limit itself is allowed: with `temp` 3, id 3 is stored and id 4 is ignored, leaving the
    // earlier choice in place.
    if (id > temp) return;
    tempID = id;
    save_store(engine()).set_int(keys::kTruckLevelID, id);
}

void LevelSelect::SelectLevelNow() {
    // Stores the id last accepted by `SelectLevel` once more, without a new check against `temp`.
    save_store(engine()).set_int(keys::kTruckLevelID, tempID);
}

void LevelSelect::reflect(TypeBuilder<LevelSelect>& t) {
    t.field("Locks", &LevelSelect::Locks)
        .field("temp", &LevelSelect::temp)
        .field("currentMenu", &LevelSelect::currentMenu)
        .field("nextMenu", &LevelSelect::nextMenu)
        .field("star1Level", &LevelSelect::star1Level)
        .field("star2Level", &LevelSelect::star2Level)
        .field("star3Level", &LevelSelect::star3Level)
        .field("bestTime", &LevelSelect::bestTime)
        .field("selectDialog", &LevelSelect::selectDialog)
        .field("loading", &LevelSelect::loading)
        .field("tempID", &LevelSelect::tempID)
        .op("SelectLevel", &LevelSelect::SelectLevel)
        .op("SelectLevelNow", &LevelSelect::SelectLevelNow);
}

}  // namespace hp
