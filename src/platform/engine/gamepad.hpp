#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace hp {

// The buttons of a standard game controller, in the layout of the common
// desktop controller API (A at the bottom of the face buttons).
enum class PadButton : unsigned char {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr std::size_t kPadButtonCount = static_cast<std::size_t>(PadButton::DpadRight) + 1;

// Stick axes read -1..1 with x to the right and y up; triggers read 0..1.
enum class PadAxis : unsigned char { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr std::size_t kPadAxisCount = static_cast<std::size_t>(PadAxis::RightTrigger) + 1;

std::string_view pad_button_name(PadButton button);
std::optional<PadButton> parse_pad_button(std::string_view name);
std::string_view pad_axis_name(PadAxis axis);
std::optional<PadAxis> parse_pad_axis(std::string_view name);

// Dead zones: a stick inside kStickDeadZone of its centre (or a trigger below
// kTriggerDeadZone) reads 0, and the rest of the travel is stretched so the
// reading still reaches 1 at the end.
inline constexpr float kStickDeadZone = 0.2f;
inline constexpr float kTriggerDeadZone = 0.1f;

// One controller's state as its driver reported it.
struct PadState {
    std::bitset<kPadButtonCount> buttons;
    std::array<float, kPadAxisCount> axes{};  // as reported, clamped to range

    bool held(PadButton b) const { return buttons[static_cast<std::size_t>(b)]; }
    float raw(PadAxis a) const { return axes[static_cast<std::size_t>(a)]; }
    // The axis with its dead zone applied (sticks radially, by their pair).
    float value(PadAxis a) const;
};

}  // namespace hp
