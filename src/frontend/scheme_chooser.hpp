#pragma once

#include <string_view>

#include <SDL.h>

#include "platform/engine/input_feed.hpp"

namespace hp::frontend {

// The player's choice of control scheme: follow the last driving input, or
// always one of the two.
enum class SchemeSetting { Auto, Keyboard, Mobile };

// The store key of that setting (a string: "Keyboard", "Mobile"; anything
// else, or nothing, follows the input).
inline constexpr std::string_view kSchemeSettingKey = "DesktopControlScheme";
SchemeSetting scheme_setting_of(std::string_view text);

// Decides the control scheme from SDL's events: keys while the player drives
// with the keyboard or a game controller, touch once the last driving input
// was a finger on the screen or the phone's tilt (the tilt stand-in's keys
// and the pad's right stick, see TiltStandIn). Mouse clicks and keys that do not drive
// (Escape, Return, ...) change nothing; the caller leaves out the keys typed
// into a text box. Starts with keys unless the setting fixes touch (or, when
// it follows the input, the caller asks for touch first).
class SchemeChooser {
  public:
    using Device = ControlDevice;

    // `touch_first`: following the input (Auto), start with touch (a touch
    // screen, such as a phone's browser) instead of keys.
    explicit SchemeChooser(SchemeSetting setting = SchemeSetting::Auto, bool touch_first = false);

    // Takes an event; returns whether the scheme changed.
    bool see(const SDL_Event& e);
    Device device() const { return device_; }

  private:
    SchemeSetting setting_;
    Device device_;
};

}  // namespace hp::frontend
