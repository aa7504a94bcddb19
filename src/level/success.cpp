/*
 * Carries out the buttons of the end-of-level panels, most of them by loading a scene. Changing
 * the level means moving two saved numbers by the same amount and reloading the active scene, so
 * the scene name stays while the numbers change. The judge is looked up once after start, and only
 * the help toggle uses it.
 */
#include "level/success.hpp"

#include "level/parking_manager.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr const char* kMainMenuScene = "giris";
constexpr int kLevelsBack = 10;

}  // namespace

void Success::start() {
    start_sequence(FindManager());
}

Sequence Success::FindManager() {
    // Waiting for the end of the frame lets objects that are set up during it be found by the
    // lookup.
    co_await end_of_frame();
    // When no object carries the tag, the manager set through the reflected field stays in place.
    if (GameObject* judge = engine().find_with_tag("Manager"))
        manager = judge->get_component<ParkingManager>();
}

void Success::move_levels(int delta) {
    SaveStore& store = save_store(engine());
    // Both numbers take the same delta and are stored before the load is requested, so the new
    // values are already there when the scene comes up again.
    add_saturating(store, keys::kTruckLevelID, delta);
    add_saturating(store, keys::kTruckLevelNum, delta);
    engine().load_scene(engine().active_scene_name());
    log().write("levelsuan" + std::to_string(store.get_int(keys::kTruckLevelNum)));
}

void Success::Continue() {
    move_levels(1);
}

void Success::Continueson() {
    // Going back uses the same path with a negative delta: a stored 25 becomes 15.
    move_levels(-kLevelsBack);
}

void Success::Retry() {
    set_text(LoadingTXT, "Loading...");
    engine().load_scene(engine().active_scene_name());
}

void Success::Exit() {
    engine().load_scene(kMainMenuScene);
}

void Success::giris() {
    engine().load_scene(kMainMenuScene);
}

void Success::ActiveHelper() {
    // The judge may not be found yet, may be gone, or may have no help panel; the button then does
    // nothing.
    if (!manager || !manager->Helper) return;
    GameObject& helper = *manager->Helper;
    helper.set_active(!helper.active_self());
}

void Success::highs() {
    engine().service<App>().set_quality_level(2);
}
void Success::med() {
    engine().service<App>().set_quality_level(1);
}
void Success::low() {
    engine().service<App>().set_quality_level(0);
}

void Success::reflect(TypeBuilder<Success>& t) {
    t.field("LoadingTXT", &Success::LoadingTXT)
        .field("manager", &Success::manager)
        .field("garageName", &Success::garageName)
        .op("Continue", &Success::Continue)
        .op("Continueson", &Success::Continueson)
        .op("Retry", &Success::Retry)
        .op("Exit", &Success::Exit)
        .op("giris", &Success::giris)
        .op("ActiveHelper", &Success::ActiveHelper)
        .op("highs", &Success::highs)
        .op("med", &Success::med)
        .op("low", &Success::low);
}

}  // namespace hp
