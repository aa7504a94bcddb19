#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/gamepad.hpp"
#include "platform/engine/input_keys.hpp"

namespace hp {

// What the player does, whatever key or pad button does it. The driving
// input and the pause read these; menus read the menu actions.
enum class Action : unsigned char {
    Throttle,
    Brake,
    SteerLeft,
    SteerRight,
    HandBrake,
    Reverse,
    Horn,
    Camera,
    Pause,
    Confirm,
    Back,
    MenuUp,
    MenuDown,
    MenuLeft,
    MenuRight,
};
inline constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::MenuRight) + 1;

// Actions of one context are in use together, so one control may serve an
// action of each (Escape pauses a level and goes back in the menus) but not
// two of the same.
enum class ActionContext { Driving, Menu };

struct ActionInfo {
    Action action;
    std::string_view name;   // stored and parsed: "Throttle"
    std::string_view label;  // shown on the controls screen: "Throttle"
    ActionContext context;
};
const ActionInfo& action_info(Action action);
std::span<const ActionInfo> all_actions();
std::optional<Action> parse_action(std::string_view name);

// One thing that can trigger an action: a key, a pad button, or one
// direction of a pad axis (a stick pushed left, a trigger pulled).
struct Control {
    enum class Kind : unsigned char { Key, Button, AxisPlus, AxisMinus };
    Kind kind = Kind::Key;
    unsigned char code = 0;

    static constexpr Control key(Key k) { return {Kind::Key, static_cast<unsigned char>(k)}; }
    static constexpr Control button(PadButton b) {
        return {Kind::Button, static_cast<unsigned char>(b)};
    }
    static constexpr Control axis(PadAxis a, bool positive) {
        return {positive ? Kind::AxisPlus : Kind::AxisMinus, static_cast<unsigned char>(a)};
    }
    bool is_key() const { return kind == Kind::Key; }
    Key as_key() const { return static_cast<Key>(code); }
    PadButton as_button() const { return static_cast<PadButton>(code); }
    PadAxis as_axis() const { return static_cast<PadAxis>(code); }
    constexpr bool operator==(const Control&) const = default;
};

// "W", "Space", "Pad.A", "Pad.LeftStickLeft", "Pad.RightTrigger".
std::string control_name(Control control);
std::optional<Control> parse_control(std::string_view name);
// A pad axis direction is "held" from this far on.
inline constexpr float kAxisPressPoint = 0.5f;

// The developer keys (H erases the save, E adds coins) work only with
// `debugKeys` on; what the key does then, or empty for any other control.
std::string_view developer_key_use(Control control);

// Which controls trigger each action.
class Bindings {
  public:
    // The keyboard keys the game has always had, and a standard pad layout.
    static Bindings defaults();

    std::span<const Control> controls(Action action) const { return of(action); }
    void set(Action action, std::vector<Control> controls);
    // Adds the control to the action (nothing when it has it already).
    void add(Action action, Control control);
    void remove(Action action, Control control);

    // The other actions of the same context that `control` already triggers:
    // binding it to `action` as well would clash with them.
    std::vector<Action> clashes(Action action, Control control) const;
    // Binds the control to the action and takes it off the clashing ones
    // (the answer "replace" to the clash warning).
    void rebind(Action action, Control control);

    // "W, Up, Pad.RightTrigger"; parse reads it back (false on a bad name,
    // leaving the action as it was).
    std::string text(Action action) const;
    bool parse(Action action, std::string_view text);

    bool operator==(const Bindings&) const = default;

  private:
    const std::vector<Control>& of(Action a) const { return map_[static_cast<std::size_t>(a)]; }
    std::vector<Control>& of(Action a) { return map_[static_cast<std::size_t>(a)]; }

    std::array<std::vector<Control>, kActionCount> map_;
};

}  // namespace hp
