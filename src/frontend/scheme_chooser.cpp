/*
 * Sorts SDL events into keys or touch and keeps the last result as the current device. Only the
 * automatic setting listens to events; a fixed setting decides the device once, in the
 * constructor. An event that is no driving input leaves the device as it was.
 */
#include "frontend/scheme_chooser.hpp"

#include <cstdlib>

#include "frontend/tilt_stand_in.hpp"

namespace hp::frontend {

namespace {

// Stick movement smaller than this (of SDL's 32767) is a resting stick.
constexpr int kStickDeadZone = 8000;

bool driving_key(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_R:
        case SDL_SCANCODE_H:
        case SDL_SCANCODE_C:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The match is exact and case-sensitive: "keyboard" gives Auto, as an empty text does.
SchemeSetting scheme_setting_of(std::string_view text) {
    if (text == "Keyboard") return SchemeSetting::Keyboard;
    if (text == "Mobile") return SchemeSetting::Mobile;
    return SchemeSetting::Auto;
}

SchemeChooser::SchemeChooser(SchemeSetting setting, bool touch_first)
    : setting_(setting),
      device_(setting == SchemeSetting::Mobile || (setting == SchemeSetting::Auto && touch_first)
                  ? Device::Touch
                  : Device::Keys) {}

bool SchemeChooser::see(const SDL_Event& e) {
    if (setting_ != SchemeSetting::Auto) return false;
    Device now = device_;
    // Tilt has to be asked about first: a tilt event that reached the switch below could count as
    // Keys through its key or axis case. One that is a key release, a repeat or a resting stick
    // changes nothing.
    if (TiltStandIn::is_tilt(e)) {
        // Tilting is a phone's: the tilt keys going down and the right stick
        // pushed across count as touch.
        const bool tilted = e.type == SDL_CONTROLLERAXISMOTION
                                ? std::abs(static_cast<int>(e.caxis.value)) > kStickDeadZone
                                : e.type == SDL_KEYDOWN && !e.key.repeat;
        if (tilted) now = Device::Touch;
    } else {
        switch (e.type) {
            case SDL_KEYDOWN:
                if (!e.key.repeat && driving_key(e.key.keysym.scancode)) now = Device::Keys;
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                now = Device::Keys;
                break;
            case SDL_CONTROLLERAXISMOTION:
                // The limit itself still rests: 8000 keeps the device, 8001 or -8001 selects Keys.
                if (std::abs(static_cast<int>(e.caxis.value)) > kStickDeadZone) now = Device::Keys;
                break;
            case SDL_FINGERDOWN:
                now = Device::Touch;
                break;
            default:
                break;
        }
    }
    // Compared before device_ is overwritten, so a second event of the same kind returns false.
    bool changed = now != device_;
    device_ = now;
    return changed;
}

}  // namespace hp::frontend
