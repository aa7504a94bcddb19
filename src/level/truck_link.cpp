/*
 * Connects the level's panels and buttons to the pause menu on the spawned truck, then watches
 * those panels every frame. Linking is tried at awake and again in update until it succeeds; after
 * that, update hides or restores the touch controls and switches the pause menu on or off.
 */
#include "level/truck_link.hpp"

#include "driving/input_system.hpp"
#include "level/parking_manager.hpp"
#include "level/pause_men.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

// An unset panel counts as hidden, as does one under an inactive parent.
bool shown(const Ref<GameObject>& panel) {
    return panel && panel->active_in_hierarchy();
}

}  // namespace

void TruckLink::awake() {
    link();
}

void TruckLink::update() {
    if (!pause_ && !link()) return;
    const bool over = shown(finishMenu_) || shown(failedMenu_);
    const bool covered = over || shown(pauseMenu);
    if (covered) {
        // Kept hidden every frame: a change of control scheme would show them again.
        show(pause_->mobileControlls, false);
    } else if (covered_) {
        // The panel closed again (resumed, or more time after a time-out): driving goes on.
        const auto* input = pause_->game_object().get_component<InputSystem>();
        if (input && input->controllType == InputType::Mobile) show(pause_->mobileControlls, true);
    }
    // Remembered so that the controls come back only in the frame the panel closes, not in every
    // uncovered frame.
    covered_ = covered;
    // Equal values mean the menu is in the wrong state, so it is written only on a change. The
    // pause panel alone leaves it enabled.
    if (pause_->enabled() == over) pause_->set_enabled(!over);
}

bool TruckLink::link() {
    GameObject* truck = engine().find_with_tag("Player");
    PauseMen* menu = truck ? truck->get_component<PauseMen>() : nullptr;
    // Nothing has been changed yet, so update can simply try again next frame.
    if (!menu) return false;
    pause_ = menu;
    menu->PauseMenu = pauseMenu;
    menu->startFade = startFade;
    menu->LoadingText = loadingText;
    if (!exitScene.empty()) menu->garageName = exitScene;
    if (manager) {
        manager->Controller = menu->mobileControlls;
        finishMenu_ = manager->FinishMenu;
        failedMenu_ = manager->FailedMenu;
    }
    bind(pauseButton, &PauseMen::Pause);
    bind(resumeButton, &PauseMen::Resume);
    bind(retryButton, &PauseMen::Retry);
    bind(exitButton, &PauseMen::Exit);
    return true;
}

void TruckLink::bind(const Ref<Button>& control, void (PauseMen::*op)()) {
    if (!control) return;
    // Looks the menu up at the press, so a press after the truck is gone does nothing.
    control->add_listener(*this, [this, op] {
        if (PauseMen* menu = pause_.get()) (menu->*op)();
    });
}

void TruckLink::reflect(TypeBuilder<TruckLink>& t) {
    t.field("manager", &TruckLink::manager)
        .field("pauseMenu", &TruckLink::pauseMenu)
        .field("startFade", &TruckLink::startFade)
        .field("loadingText", &TruckLink::loadingText)
        .field("pauseButton", &TruckLink::pauseButton)
        .field("resumeButton", &TruckLink::resumeButton)
        .field("retryButton", &TruckLink::retryButton)
        .field("exitButton", &TruckLink::exitButton)
        .field("exitScene", &TruckLink::exitScene);
}

}  // namespace hp
