/*
 * Runs the rebinding of one action at a time as a small state machine. `Listen` starts a wait and
 * empties the game's bindings, `update` polls the devices until a control arrives, and `offer`
 * either applies it or parks it in `pending_` until the player answers. The bindings in the Input
 * service are the shared state: they must be given back before clashes are looked up or a new set
 * is built. A change goes to the service, then to the save store, and then the rows are redrawn
 * from the service.
 */
#include "menus/controls_menu.hpp"

#include <cmath>
#include <utility>

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/binding_store.hpp"
#include "platform/store/store_service.hpp"

namespace hp {

namespace {

bool is_pad(Control c) {
    return !c.is_key();
}

// "Pad.LeftStickLeft" shows as "LeftStickLeft" in the pad column.
std::string shown_name(Control c) {
    std::string name = control_name(c);
    return is_pad(c) && name.starts_with("Pad.") ? name.substr(4) : name;
}

// Keeps the given order and picks one kind only: with two keys and one pad control, the key column
// gets both keys joined by a comma and the pad column gets the one. A kind with no control shows
// "-".
std::string names(std::span<const Control> controls, bool pad) {
    std::string out;
    for (Control c : controls) {
        if (is_pad(c) != pad) continue;
        if (!out.empty()) out += ", ";
        out += shown_name(c);
    }
    return out.empty() ? "-" : out;
}

std::string label_of(Action a) {
    return std::string(action_info(a).label);
}

}  // namespace

void ControlsMenu::start() {
    refresh();
}

// An unknown name is logged and leaves a wait already running untouched.
void ControlsMenu::Listen(const std::string& name) {
    auto action = parse_action(name);
    if (!action) {
        engine().log().write("controls: no action \"" + name + "\"");
        return;
    }
    // A second press of the same row's button (a pad's A) keeps the wait going.
    if (listening_ == action) return;
    // Choosing another row during a wait simply redirects that wait to the new action.
    listening_ = action;
    // The press that chose the row may still count as down in this frame, so `update` polls only
    // in later ones.
    listen_frame_ = engine().frame_count();
    hold_game_input();
    // Forgets rest positions seen in an earlier wait, and drops a question that was never
    // answered.
    axis_armed_.fill(false);
    pending_.reset();
    if (clashPanel) clashPanel->set_active(false);
    say("Press a key or pad button for " + label_of(*action) + " (Escape cancels)");
}

// Asks for keys, buttons and axes directly instead of actions, so it works while the bindings are
// empty. If several are pressed in one frame, keys win over buttons and buttons over axes, the
// lowest index first.
std::optional<Control> ControlsMenu::pressed_control() {
    const Input& in = engine().service<Input>();
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (in.get_key_down(static_cast<Key>(k))) return Control::key(static_cast<Key>(k));
    for (std::size_t b = 0; b < kPadButtonCount; ++b)
        if (in.get_pad_button_down(static_cast<PadButton>(b)))
            return Control::button(static_cast<PadButton>(b));
    // An axis counts once it was seen at rest during the wait, then pushed
    // past half way, so a stick already held does not bind itself.
    for (std::size_t a = 0; a < kPadAxisCount; ++a) {
        const float v = in.get_pad_axis(static_cast<PadAxis>(a));
        for (bool positive : {true, false}) {
            // Each axis has two slots, one per direction: axis 3 uses 6 for positive and 7 for
            // negative.
            bool& armed = axis_armed_[a * 2 + (positive ? 0 : 1)];
            const float pushed = positive ? v : -v;
            // With a press point of 0.5, a direction arms below 0.25. A stick pushed the opposite
            // way also arms it, because `pushed` is then negative.
            if (pushed < kAxisPressPoint * 0.5f) armed = true;
            if (armed && pushed >= kAxisPressPoint)
                return Control::axis(static_cast<PadAxis>(a), positive);
        }
    }
    return std::nullopt;
}

void ControlsMenu::hold_game_input() {
    Input& input = engine().service<Input>();
    // Stores the bindings only once per hold. When the wait moves to another row, the service
    // already has the empty set, and storing that would lose the player's controls.
    if (!held_) held_ = input.bindings();
    input.set_bindings(Bindings{});
    App& app = engine().service<App>();
    if (app.config_bool("debugKeys", false)) {
        // On a repeated hold the setting already reads false, so the flag keeps its earlier true.
        developer_keys_held_ = true;
        app.set_config("debugKeys", "false");
    }
    // Zero means no return is scheduled; this cancels one left by a wait that has just ended.
    developer_keys_back_ = 0;
}

// Returns the bindings now but only schedules the developer keys. Emptying `held_` makes a call
// without a wait, or a second call, leave the bindings alone.
void ControlsMenu::release_game_input() {
    if (held_) engine().service<Input>().set_bindings(*std::exchange(held_, std::nullopt));
    if (developer_keys_held_) developer_keys_back_ = engine().frame_count() + 1;
}

void ControlsMenu::on_disable() {
    listening_.reset();
    release_game_input();
    // Restores the setting here at once, because a disabled behaviour cannot count on another
    // `update` to do it.
    if (developer_keys_held_) engine().service<App>().set_config("debugKeys", "true");
    developer_keys_held_ = false;
}

void ControlsMenu::update() {
    // If the key arrives in frame 100, the setting returns in the update of frame 101.
    if (developer_keys_held_ && developer_keys_back_ &&
        engine().frame_count() >= developer_keys_back_) {
        engine().service<App>().set_config("debugKeys", "true");
        developer_keys_held_ = false;
    }
    if (!listening_ || engine().frame_count() <= listen_frame_) return;
    auto control = pressed_control();
    if (!control) return;
    const Action action = *listening_;
    listening_.reset();
    // Has to come before `offer`, which searches the bindings in force for clashes and would find
    // none in the empty set.
    release_game_input();
    // Escape always ends the wait, so it can't be bound from this screen.
    if (*control == Control::key(Key::Escape)) {
        say("");
        return;
    }
    offer(action, *control);
}

void ControlsMenu::offer(Action action, Control control) {
    const Bindings& now = engine().service<Input>().bindings();
    std::string question;
    for (Action other : now.clashes(action, control))
        question += shown_name(control) + " already does " + label_of(other) + ". ";
    // Just after a wait the setting still reads false, so the held flag also counts as developer
    // keys being on.
    if (developer_keys_held_ || engine().service<App>().config_bool("debugKeys", false))
        if (auto use = developer_key_use(control); !use.empty())
            question += shown_name(control) + " is also the " + std::string(use) + ". ";
    if (question.empty()) {
        apply(action, control);
        return;
    }
    pending_ = Pending{action, control};
    if (clashText) clashText->text = question + "Use it for " + label_of(action) + "?";
    if (clashPanel) clashPanel->set_active(true);
    say("");
}

void ControlsMenu::UseAnyway() {
    if (clashPanel) clashPanel->set_active(false);
    // With no question open, the answer only hides the panel.
    if (!pending_) return;
    Pending p = *pending_;
    pending_.reset();
    apply(p.action, p.control);
}

void ControlsMenu::KeepOld() {
    pending_.reset();
    if (clashPanel) clashPanel->set_active(false);
    say("");
}

// Replaces the action's controls of the same kind and keeps the other kind. With keys K1 and K2
// and pad control P1, a new key K3 gives K3, P1, while a new pad control P2 gives K1, K2, P2.
void ControlsMenu::apply(Action action, Control control) {
    Bindings b = engine().service<Input>().bindings();
    // Keys first, then pad controls, as the defaults list them.
    std::vector<Control> now;
    if (!is_pad(control)) now.push_back(control);
    for (Control c : b.controls(action))
        if (is_pad(c) != is_pad(control)) now.push_back(c);
    if (is_pad(control)) now.push_back(control);
    b.set(action, now);
    b.rebind(action, control);
    engine().service<Input>().set_bindings(b);
    save_bindings(save_store(engine()), b);
    engine().log().write("controls: " + std::string(action_info(action).name) + " = " +
                         b.text(action));
    say("");
    // Reads the service, so it must follow `set_bindings`.
    refresh();
}

void ControlsMenu::ResetDefaults() {
    listening_.reset();
    // Ends the hold before the defaults go in; a later release would put the old bindings back
    // over them.
    release_game_input();
    pending_.reset();
    if (clashPanel) clashPanel->set_active(false);
    engine().service<Input>().set_bindings(Bindings::defaults());
    reset_bindings(save_store(engine()));
    engine().log().write("controls: the defaults are back");
    say("Default controls");
    refresh();
}

// An action's enum value is its row index. Rows beyond the end of a list, or with no text set, are
// skipped.
void ControlsMenu::refresh() {
    const Bindings& b = engine().service<Input>().bindings();
    for (const ActionInfo& info : all_actions()) {
        const auto i = static_cast<std::size_t>(info.action);
        if (i < keyTexts.size() && keyTexts[i])
            keyTexts[i]->text = names(b.controls(info.action), false);
        if (i < padTexts.size() && padTexts[i])
            padTexts[i]->text = names(b.controls(info.action), true);
    }
}

void ControlsMenu::say(const std::string& text) {
    if (status) status->text = text;
}

void ControlsMenu::reflect(TypeBuilder<ControlsMenu>& t) {
    t.field("keyTexts", &ControlsMenu::keyTexts)
        .field("padTexts", &ControlsMenu::padTexts)
        .field("status", &ControlsMenu::status)
        .field("clashPanel", &ControlsMenu::clashPanel)
        .field("clashText", &ControlsMenu::clashText)
        .op("Listen", &ControlsMenu::Listen)
        .op("UseAnyway", &ControlsMenu::UseAnyway)
        .op("KeepOld", &ControlsMenu::KeepOld)
        .op("ResetDefaults", &ControlsMenu::ResetDefaults);
}

}  // namespace hp
