/*
 * Seeds a new save and serves the menu's general controls. awake writes the starting values once,
 * guarded by a marker kept in the save itself; update watches the back action and the developer
 * keys each frame. The remaining methods are small operations that reflect registers by name.
 */
#include "garage/main_utility.hpp"

#include "garage/garage_lookup.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"
#include "state/debug_keys.hpp"
#include "state/item_type.hpp"
#include "state/keys.hpp"
#include "state/ownership.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr int kDebugCoins = 14000;
// Item 0 of these catalogs is owned on the first trucks from the first run on.
constexpr int kTrucksWithStarterParts = 10;
constexpr ItemType kStarterParts[] = {ItemType::Ring, ItemType::Exhaust, ItemType::Guard,
                                      ItemType::Horn, ItemType::Roof};

}  // namespace

void MainUtility::awake() {
    // Anything but the owned value in the marker counts as a first run.
    if (save_store(engine()).get_int(keys::kFirstRun) != keys::kOwned) write_first_run_defaults();
}

// These writes replace whatever the keys held, the coin balance included, so this must run only
// behind the marker check in awake.
void MainUtility::write_first_run_defaults() {
    SaveStore& store = save_store(engine());
    store.set_int(keys::kFirstRun, keys::kOwned);
    store.set_int(keys::kCarLevelNum, 1);
    store.set_int(keys::kBusLevelNum, 1);
    store.set_int(keys::kTruckLevelNum, 1);
    store.set_int(keys::truck_color(0), 0);
    store.set_int(keys::truck_color(1), 1);
    store.set_int(keys::kAmbientSound, keys::kOwned);
    store.set_int(keys::kSea, keys::kOwned);
    store.set_int(keys::kCar0, keys::kOwned);
    store.set_int(keys::kBus0, keys::kOwned);
    set_owned(store, keys::truck(0));
    store.set_int(keys::kCoins, startingScore);
    store.set_int(keys::kLevelXP, 1);
    // Ten trucks with five kinds of part make 50 ownership keys, each for item 0.
    for (int t = 0; t < kTrucksWithStarterParts; ++t)
        for (ItemType part : kStarterParts) set_owned(store, keys::part_owned(t, part, 0));
}

void MainUtility::update() {
    Input& input = engine().service<Input>();
    if (input.get_action_down(Action::Back)) toggle(exitMenu);
    // The exit panel is handled above this check, so it works with the developer keys off.
    if (!debug_keys_enabled(engine())) return;
    SaveStore& store = save_store(engine());
    if (input.get_key_down(Key::H)) {
        // The first-run marker goes too, so the defaults return when a MainUtility next wakes, not
        // at once. E pressed in the same frame adds its coins after the erasing.
        store.erase_all();
        log().write("debug key H: every saved key erased");
    }
    if (input.get_key_down(Key::E)) add_saturating(store, keys::kCoins, kDebugCoins);
}

void MainUtility::Exit() {
    engine().service<App>().quit();
}

void MainUtility::SetTrue(Ref<GameObject> target) {
    show(target, true);
}

void MainUtility::SetFalse(Ref<GameObject> target) {
    show(target, false);
}

void MainUtility::ToggleObject(Ref<GameObject> target) {
    toggle(target);
}

void MainUtility::LoadLevel(std::string name) {
    // Shown first, so the panel is already on when the scene change is requested.
    show(Loading, true);
    engine().load_scene(name);
}

void MainUtility::OpenURL(std::string val) {
    engine().service<App>().open_url(val);
}

// The strings are the names these members are known by outside the code, so renaming one breaks
// data that uses it. not_negative is chained to startingScore and must stay directly behind it.
void MainUtility::reflect(TypeBuilder<MainUtility>& t) {
    t.field("Loading", &MainUtility::Loading)
        .field("exitMenu", &MainUtility::exitMenu)
        .field("startingScore", &MainUtility::startingScore)
        .not_negative()
        .op("Exit", &MainUtility::Exit)
        .op("SetTrue", &MainUtility::SetTrue)
        .op("SetFalse", &MainUtility::SetFalse)
        .op("ToggleObject", &MainUtility::ToggleObject)
        .op("LoadLevel", &MainUtility::LoadLevel)
        .op("OpenURL", &MainUtility::OpenURL);
}

}  // namespace hp
