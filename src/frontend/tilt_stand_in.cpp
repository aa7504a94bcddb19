/*
 * Turns the Z and X keys and the pad's right stick into a gravity vector for the engine. Events
 * only store which keys are down and where the stick is; step, given the elapsed time, moves the
 * key angle, adds the stick's share and passes the result on when it changed.
 */
#include "frontend/tilt_stand_in.hpp"

#include <algorithm>
#include <cmath>

namespace hp::frontend {

namespace {

constexpr float kStickFull = 32767;

bool tilt_key(SDL_Scancode sc) {
    return sc == SDL_SCANCODE_Z || sc == SDL_SCANCODE_X;
}

// The stick's travel past the pad's dead zone, stretched so it still reaches 1.
float stick_value(Sint16 raw) {
    // Sint16 goes down to -32768, a hair below -1 after the division, hence the clamp.
    const float v = std::clamp(static_cast<float>(raw) / kStickFull, -1.0f, 1.0f);
    const float past = std::abs(v) - kStickDeadZone;
    if (past <= 0) return 0;
    return std::copysign(past / (1 - kStickDeadZone), v);
}

}  // namespace

bool TiltStandIn::is_tilt(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return tilt_key(e.key.keysym.scancode);
        case SDL_CONTROLLERAXISMOTION:
            return e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX;
        default:
            return false;
    }
}

bool TiltStandIn::see(const SDL_Event& e) {
    if (!is_tilt(e)) return false;
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        stick_ = stick_value(e.caxis.value);
        return true;
    }
    const bool down = e.type == SDL_KEYDOWN;
    (e.key.keysym.scancode == SDL_SCANCODE_Z ? left_ : right_) = down;
    return true;
}

void TiltStandIn::step(double dt, InputFeed& feed) {
    // Both keys held cancel out and lead back to level.
    const float target = kMaxDegrees * static_cast<float>((right_ ? 1 : 0) - (left_ ? 1 : 0));
    const float most = kKeyDegreesPerSecond * static_cast<float>(std::max(dt, 0.0));
    // X held for 0.1 s from level gives 9 degrees. A negative dt counts as 0, which keeps the
    // clamp's bounds in order.
    key_degrees_ += std::clamp(target - key_degrees_, -most, most);
    const Vec3 a = acceleration();
    if (told_ && *told_ == a) return;
    feed.tilt(a);
    told_ = a;
}

float TiltStandIn::degrees() const {
    return std::clamp(key_degrees_ + kMaxDegrees * stick_, -kMaxDegrees, kMaxDegrees);
}

Vec3 TiltStandIn::acceleration() const {
    const float r = degrees() * kDeg2Rad;
    return {kGravity * std::sin(r), -kGravity * std::cos(r), 0};
}

}  // namespace hp::frontend
