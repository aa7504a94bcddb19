/*
 * Runs the pause panel by pairing its visibility with the engine's time scale: 0 while the panel
 * is up, and 1 again on resume, retry and exit. At level start a fade runs for fadeTime seconds,
 * and only after it does started let Pause through. The pause key and the loss of window focus
 * both end in that same method. The on-screen controls follow the scheme of the InputSystem on
 * this same object.
 */
#include "level/pause_men.hpp"

#include "driving/input_system.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/engine/window_focus.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr const char* kPleaseWait = "Please Wait...";

}  // namespace

// Also false when the object has no InputSystem; awake then leaves the on-screen controls as they
// are.
bool PauseMen::keyboard_controls() const {
    const auto* input = game_object().get_component<InputSystem>();
    return input && input->controllType == InputType::Keyboard;
}

void PauseMen::awake() {
    // The input component may wake after this one: let it take the device's
    // scheme first.
    if (auto* input = game_object().get_component<InputSystem>()) input->follow_device_scheme();
    if (keyboard_controls()) show(mobileControlls, false);
    // The player switching between keys and touch mid-level shows or hides
    // the on-screen controls at once, unless the pause panel is up (Resume
    // then decides, as always).
    engine().service<ControlScheme>().changed.subscribe(*this, [this](ControlScheme::Device d) {
        if (!game_object().get_component<InputSystem>()) return;
        if (PauseMenu && PauseMenu->active_self()) return;
        show(mobileControlls, d == ControlScheme::Device::Touch);
    });
    show(startFade, true);
    // Leaving the window pauses a running level as the pause key does.
    engine().service<WindowFocus>().lost.subscribe(*this, [this] {
        // A disabled or inactive menu must not stop the time, so the state is tested when the
        // event arrives.
        if (is_active_and_enabled()) Pause();
    });
}

void PauseMen::start() {
    start_sequence(FadeIn());
}

Sequence PauseMen::FadeIn() {
    // The time scale belongs to the engine, so the level sets it to 1 itself rather than relying
    // on the value it finds.
    engine().set_time_scale(1);
    co_await wait_seconds(fadeTime);
    show(startFade, false);
    started = true;
}

void PauseMen::update() {
    if (engine().service<Input>().get_action_down(Action::Pause) && started) Pause();
}

void PauseMen::Pause() {
    // Tested here as well as in update, because the focus handler and the reflected op call this
    // method directly.
    if (!started) return;
    show(PauseMenu, true);
    engine().set_time_scale(0);
}

void PauseMen::Resume() {
    const auto* input = game_object().get_component<InputSystem>();
    // The scheme is read afresh on each resume: the change handler in awake leaves the controls
    // alone while the panel is up, so a switch made in that time takes effect here.
    if (input && input->controllType == InputType::Mobile) show(mobileControlls, true);
    show(PauseMenu, false);
    engine().set_time_scale(1);
}

void PauseMen::Retry() {
    set_text(LoadingText, kPleaseWait);
    show(PauseMenu, false);
    // Retry does not pass through Resume, so it has to undo the pause itself.
    engine().set_time_scale(1);
    engine().load_scene(engine().active_scene_name());
}

void PauseMen::Exit() {
    // Unlike Retry, this also shows the label's object, so the text can appear where that object
    // was hidden.
    show_object_of(LoadingText, true);
    engine().set_time_scale(1);
    set_text(LoadingText, kPleaseWait);
    engine().load_scene(garageName);
}

void PauseMen::SetTrue(GameObject* target) {
    if (target) target->set_active(true);
}

void PauseMen::SetFalse(GameObject* target) {
    if (target) target->set_active(false);
}

void PauseMen::reflect(TypeBuilder<PauseMen>& t) {
    t.field("PauseMenu", &PauseMen::PauseMenu)
        .field("mobileControlls", &PauseMen::mobileControlls)
        .field("startFade", &PauseMen::startFade)
        .field("LoadingText", &PauseMen::LoadingText)
        .field("garageName", &PauseMen::garageName)
        .field("fadeTime", &PauseMen::fadeTime)
        .field("started", &PauseMen::started)
        .op("Pause", &PauseMen::Pause)
        .op("Resume", &PauseMen::Resume)
        .op("Retry", &PauseMen::Retry)
        .op("Exit", &PauseMen::Exit)
        .op("SetTrue", &PauseMen::SetTrue)
        .op("SetFalse", &PauseMen::SetFalse);
}

}  // namespace hp
