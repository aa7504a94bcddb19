/*
 * Defines the fixed table of actions, turns controls into text and back, and keeps the list of
 * controls bound to each action. Reading goes from parse through parse_control to set, and text
 * uses control_name for the way back, so the two name lookups must agree. set and add keep
 * duplicates out of a list, and rebind combines clashes, remove and add to move a control between
 * actions of one context.
 */
#include "platform/engine/input_actions.hpp"

#include <algorithm>

namespace hp {

namespace {

using enum Action;
constexpr ActionContext kDrive = ActionContext::Driving;
constexpr ActionContext kMenu = ActionContext::Menu;

// action_info uses the action's value as the index, so the rows must stay in the order of the
// enum. parse_action matches the second column.
constexpr std::array<ActionInfo, kActionCount> kActions{{
    {Throttle, "Throttle", "Throttle", kDrive},
    {Brake, "Brake", "Brake", kDrive},
    {SteerLeft, "SteerLeft", "Steer left", kDrive},
    {SteerRight, "SteerRight", "Steer right", kDrive},
    {HandBrake, "HandBrake", "Hand brake", kDrive},
    {Reverse, "Reverse", "Forward / reverse", kDrive},
    {Horn, "Horn", "Horn", kDrive},
    {Camera, "Camera", "Next camera", kDrive},
    {Pause, "Pause", "Pause", kDrive},
    {Confirm, "Confirm", "Menu: press", kMenu},
    {Back, "Back", "Menu: back", kMenu},
    {MenuUp, "MenuUp", "Menu: up", kMenu},
    {MenuDown, "MenuDown", "Menu: down", kMenu},
    {MenuLeft, "MenuLeft", "Menu: left", kMenu},
    {MenuRight, "MenuRight", "Menu: right", kMenu},
}};

// Names of the axis directions a binding can use.
struct AxisDirection {
    std::string_view name;
    Control control;
};
// Triggers read 0..1 and so have only their positive direction here. An axis control that is not
// in this table gets the name "?" from control_name.
constexpr std::array<AxisDirection, 10> kAxisDirections{{
    {"LeftStickLeft", Control::axis(PadAxis::LeftX, false)},
    {"LeftStickRight", Control::axis(PadAxis::LeftX, true)},
    {"LeftStickDown", Control::axis(PadAxis::LeftY, false)},
    {"LeftStickUp", Control::axis(PadAxis::LeftY, true)},
    {"RightStickLeft", Control::axis(PadAxis::RightX, false)},
    {"RightStickRight", Control::axis(PadAxis::RightX, true)},
    {"RightStickDown", Control::axis(PadAxis::RightY, false)},
    {"RightStickUp", Control::axis(PadAxis::RightY, true)},
    {"LeftTrigger", Control::axis(PadAxis::LeftTrigger, true)},
    {"RightTrigger", Control::axis(PadAxis::RightTrigger, true)},
}};

// The prefix keeps pad names apart from key names: "A" is looked up as a key and "Pad.A" as a
// button.
constexpr std::string_view kPadPrefix = "Pad.";

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

const ActionInfo& action_info(Action action) {
    return kActions[static_cast<std::size_t>(action)];
}

std::span<const ActionInfo> all_actions() {
    return kActions;
}

std::optional<Action> parse_action(std::string_view name) {
    for (const ActionInfo& a : kActions)
        if (a.name == name) return a.action;
    return std::nullopt;
}

std::string control_name(Control c) {
    switch (c.kind) {
        case Control::Kind::Key:
            return std::string(key_name(c.as_key()));
        case Control::Kind::Button:
            return std::string(kPadPrefix) + std::string(pad_button_name(c.as_button()));
        case Control::Kind::AxisPlus:
        case Control::Kind::AxisMinus:
            for (const AxisDirection& d : kAxisDirections)
                if (d.control == c) return std::string(kPadPrefix) + std::string(d.name);
            break;
    }
    return "?";
}

std::optional<Control> parse_control(std::string_view name) {
    if (!name.starts_with(kPadPrefix)) {
        if (auto k = parse_key(name)) return Control::key(*k);
        return std::nullopt;
    }
    name.remove_prefix(kPadPrefix.size());
    if (auto b = parse_pad_button(name)) return Control::button(*b);
    for (const AxisDirection& d : kAxisDirections)
        if (d.name == name) return d.control;
    return std::nullopt;
}

std::string_view developer_key_use(Control c) {
    if (c == Control::key(Key::H)) return "developer key: erase the save";
    if (c == Control::key(Key::E)) return "developer key: add coins";
    return {};
}

Bindings Bindings::defaults() {
    using K = Key;
    using B = PadButton;
    auto key = Control::key;
    auto button = Control::button;
    Bindings b;
    b.set(Throttle, {key(K::W), key(K::Up), Control::axis(PadAxis::RightTrigger, true)});
    b.set(Brake, {key(K::S), key(K::Down), Control::axis(PadAxis::LeftTrigger, true)});
    b.set(SteerLeft, {key(K::A), key(K::Left), Control::axis(PadAxis::LeftX, false)});
    b.set(SteerRight, {key(K::D), key(K::Right), Control::axis(PadAxis::LeftX, true)});
    b.set(HandBrake, {key(K::Space), button(B::X)});
    b.set(Reverse, {key(K::R), button(B::Y)});
    b.set(Horn, {key(K::H), button(B::LeftStick)});
    b.set(Camera, {key(K::C), button(B::Back)});
    // Escape serves Pause and Back at once, which is allowed because one is a driving action and
    // the other a menu action.
    b.set(Pause, {key(K::Escape), button(B::Start)});
    b.set(Confirm, {button(B::A)});
    b.set(Back, {key(K::Escape), button(B::B)});
    b.set(MenuUp, {button(B::DpadUp)});
    b.set(MenuDown, {button(B::DpadDown)});
    b.set(MenuLeft, {button(B::DpadLeft)});
    b.set(MenuRight, {button(B::DpadRight)});
    return b;
}

// The first of equal controls is kept and the order is preserved, which is also the order text
// prints.
void Bindings::set(Action action, std::vector<Control> controls) {
    std::vector<Control>& list = of(action);
    list.clear();
    for (Control c : controls)
        if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void Bindings::add(Action action, Control control) {
    std::vector<Control>& list = of(action);
    if (std::find(list.begin(), list.end(), control) == list.end()) list.push_back(control);
}

void Bindings::remove(Action action, Control control) {
    std::erase(of(action), control);
}

// The action itself is skipped. With the defaults, asking about the W key for Horn returns
// Throttle, while Escape for Pause returns nothing, since Back is in the other context.
std::vector<Action> Bindings::clashes(Action action, Control control) const {
    std::vector<Action> out;
    const ActionContext context = action_info(action).context;
    for (const ActionInfo& a : kActions) {
        if (a.action == action || a.context != context) continue;
        const auto& list = of(a.action);
        if (std::find(list.begin(), list.end(), control) != list.end()) out.push_back(a.action);
    }
    return out;
}

void Bindings::rebind(Action action, Control control) {
    // clashes returns its own list, so bindings can be removed while looping over it. With the
    // defaults, binding the C key to Horn leaves Camera with just its pad button; an action whose
    // last control is taken ends up with none.
    for (Action other : clashes(action, control)) remove(other, control);
    add(action, control);
}

std::string Bindings::text(Action action) const {
    std::string out;
    for (Control c : of(action)) {
        if (!out.empty()) out += ", ";
        out += control_name(c);
    }
    return out;
}

bool Bindings::parse(Action action, std::string_view text) {
    // Controls are gathered here first and reach the bindings only after the whole text has
    // parsed, so a bad name halfway changes nothing. Blank text is valid and leaves the action
    // without controls.
    std::vector<Control> controls;
    while (!trim(text).empty()) {
        auto comma = text.find(',');
        std::string_view item = trim(text.substr(0, comma));
        auto c = parse_control(item);
        if (!c) return false;
        controls.push_back(*c);
        // Without a further comma the rest becomes empty and the loop ends. "W, Up" gives "W",
        // then " Up", which trim turns into "Up"; a comma at the very end is accepted.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    set(action, std::move(controls));
    return true;
}

}  // namespace hp
