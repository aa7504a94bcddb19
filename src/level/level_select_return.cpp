/*
 * Carries a wish to see the level select across a scene load, through a flag in an engine service
 * that Open sets and awake consumes.
 */
#include "level/level_select_return.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr const char* kMainMenuScene = "giris";

}  // namespace

void LevelSelectReturn::awake() {
    // Checked before the request is read, so an instance without this panel leaves the flag for
    // the one in the menu.
    if (!levelSelect) return;
    auto& request = engine().service<LevelSelectRequest>();
    if (!request.pending) return;
    request.pending = false;
    show(mainPanel, false);
    show(levelSelect, true);
}

void LevelSelectReturn::Open() {
    engine().service<LevelSelectRequest>().pending = true;
    engine().load_scene(kMainMenuScene);
}

void LevelSelectReturn::reflect(TypeBuilder<LevelSelectReturn>& t) {
    t.field("levelSelect", &LevelSelectReturn::levelSelect)
        .field("mainPanel", &LevelSelectReturn::mainPanel)
        .op("Open", &LevelSelectReturn::Open);
}

}  // namespace hp
