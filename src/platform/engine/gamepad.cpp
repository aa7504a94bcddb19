/*
 * Translates pad buttons and axes to and from their names, and turns raw axis readings into usable
 * values. Both name directions share one table per enum, with the enum value as the index.
 * Readings inside a dead zone become 0, and the rest is rescaled so that output grows smoothly
 * from the zone's edge; triggers are treated singly, sticks as a pair of axes.
 */
#include "platform/engine/gamepad.hpp"

#include <algorithm>
#include <cmath>

namespace hp {

namespace {

// Entries must stay in the order of PadButton's values, since lookups in both directions rely on
// the position.
constexpr std::array<std::string_view, kPadButtonCount> kButtonNames{"A",
                                                                     "B",
                                                                     "X",
                                                                     "Y",
                                                                     "Back",
                                                                     "Guide",
                                                                     "Start",
                                                                     "LeftStick",
                                                                     "RightStick",
                                                                     "LeftShoulder",
                                                                     "RightShoulder",
                                                                     "DpadUp",
                                                                     "DpadDown",
                                                                     "DpadLeft",
                                                                     "DpadRight"};

constexpr std::array<std::string_view, kPadAxisCount> kAxisNames{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

// The match is exact, including case; an unknown name gives nullopt.
template <class E, std::size_t N>
std::optional<E> parse_in(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// Maps the range from the dead zone to 1 onto 0 to 1, so there is no jump at the edge. With a dead
// zone of 0.2, a magnitude of 0.6 gives 0.4 / 0.8 = 0.5; anything above 1 is capped.
float stretch(float magnitude, float dead_zone) {
    if (magnitude <= dead_zone) return 0;
    return std::min(1.0f, (magnitude - dead_zone) / (1 - dead_zone));
}

}  // namespace

std::string_view pad_button_name(PadButton button) {
    return kButtonNames[static_cast<std::size_t>(button)];
}

std::optional<PadButton> parse_pad_button(std::string_view name) {
    return parse_in<PadButton>(kButtonNames, name);
}

std::string_view pad_axis_name(PadAxis axis) {
    return kAxisNames[static_cast<std::size_t>(axis)];
}

std::optional<PadAxis> parse_pad_axis(std::string_view name) {
    return parse_in<PadAxis>(kAxisNames, name);
}

float PadState::value(PadAxis a) const {
    if (a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger)
        return stretch(raw(a), kTriggerDeadZone);
    // A stick's two axes share one radial dead zone, so a diagonal push is
    // not cut to a cross.
    const bool left = a == PadAxis::LeftX || a == PadAxis::LeftY;
    const float x = raw(left ? PadAxis::LeftX : PadAxis::RightX);
    const float y = raw(left ? PadAxis::LeftY : PadAxis::RightY);
    const float magnitude = std::sqrt(x * x + y * y);
    // A centred stick leaves here, before the division by magnitude below.
    if (magnitude <= kStickDeadZone) return 0;
    const float own = (a == PadAxis::LeftX || a == PadAxis::RightX) ? x : y;
    // The axis keeps its sign and its share of the direction, while the length is what gets
    // stretched. A reading of x 1 and y 1 has magnitude 1.414, stretched to the cap of 1, so each
    // axis gives about 0.707.
    return std::clamp(own / magnitude * stretch(magnitude, kStickDeadZone), -1.0f, 1.0f);
}

}  // namespace hp
