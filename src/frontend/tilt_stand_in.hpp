#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/input_feed.hpp"

namespace hp::frontend {

// The phone's tilt on a desktop, which has none: Z and X tilt it to the left
// and right, further the longer they are held (back to level once let go, as
// a hand tilts a phone), and the pad's right stick tilts it as far as it is
// pushed; the two add up. The engine is told the acceleration such a phone,
// held upright in landscape, would measure: gravity leaning to the side it
// is tilted, x = g sin(angle), y = -g cos(angle), so tilt steering reads it
// as from a phone. Only changes are told.
class TiltStandIn {
  public:
    static constexpr float kMaxDegrees = 45;  // a key held long, or the stick pushed fully
    static constexpr float kKeyDegreesPerSecond = 90;
    static constexpr float kGravity = 9.81f;

    // Whether the event is one of the stand-in's: a tilt key going down or
    // up, or the right stick moving across. Others change nothing.
    static bool is_tilt(const SDL_Event& e);
    // Takes an event; true when it was the stand-in's.
    bool see(const SDL_Event& e);
    // Moves the keys' tilt on by `dt` seconds and tells the feed the
    // acceleration when it differs from the last one told (the first step
    // always tells it).
    void step(double dt, InputFeed& feed);

    // The tilt in degrees, to the right positive.
    float degrees() const;
    Vec3 acceleration() const;

  private:
    bool left_ = false, right_ = false;
    float key_degrees_ = 0;
    float stick_ = 0;  // -1..1, dead zone taken out
    std::optional<Vec3> told_;
};

}  // namespace hp::frontend
