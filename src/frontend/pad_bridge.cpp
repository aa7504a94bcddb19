/*
 * Keeps one record for each controller, keyed by SDL's instance id, and passes its buttons and
 * axes on to the engine's input feed. `start` and the added event both go through `open`, which
 * holds a single SDL reference per controller. The events in `handle` go through `connect`, which
 * announces a pad to the engine once, before its first input. Removal and the destructor close
 * what was opened.
 */
#include "frontend/pad_bridge.hpp"

#include <algorithm>

namespace hp::frontend {

std::optional<PadButton> pad_button_of(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

std::optional<PadAxis> pad_axis_of(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

PadBridge::~PadBridge() {
    // Controllers are closed while their subsystem is still up. Records made by synthetic events
    // hold no controller and are passed over.
    for (auto& [id, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    pads_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool PadBridge::start() {
    // The subsystem is started once however often this is called, to match the single quit in the
    // destructor. A repeated call still looks for controllers again.
    if (!started_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
        started_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) open(i);
    return true;
}

SDL_JoystickID PadBridge::open(int device_index) {
    SDL_GameController* gc = SDL_GameControllerOpen(device_index);
    if (!gc) return -1;
    // A device index is just a place in SDL's current list and shifts as devices come and go; the
    // instance id stays the same while the controller is plugged in, so it is the key.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    Pad& pad = pads_[id];
    if (pad.controller)
        SDL_GameControllerClose(gc);  // opened already: one reference is kept
    else
        pad.controller = gc;
    return id;
}

void PadBridge::connect(SDL_JoystickID id, InputFeed& feed) {
    // Makes an empty record when the id is new, which is how a synthetic pad comes to exist.
    Pad& pad = pads_[id];
    if (pad.connected) return;
    pad.connected = true;
    feed.pad_connected(id);
}

bool PadBridge::handle(const SDL_Event& e, InputFeed& feed) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event `which` is a device index; in the removed event below it is an
            // instance id.
            const SDL_JoystickID id = open(e.cdevice.which);
            if (id >= 0) connect(id, feed);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(e.cdevice.which);
            if (it == pads_.end()) return true;
            if (it->second.controller) SDL_GameControllerClose(it->second.controller);
            // Read before the erase, which ends the record's life. A pad the engine was not told
            // about goes without a disconnect.
            const bool connected = it->second.connected;
            pads_.erase(it);
            if (connected) feed.pad_disconnected(e.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = pad_button_of(e.cbutton.button)) {
                connect(e.cbutton.which, feed);
                feed.pad_button(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            // A button without an engine name still counts as handled, though it neither connects
            // the pad nor reaches the feed.
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (auto a = pad_axis_of(e.caxis.axis)) {
                connect(e.caxis.which, feed);
                // SDL's range is lopsided: 32767 gives exactly 1, but -32768 gives about -1.00003
                // and is clamped. Clamping before the flip below keeps a stick's y within 1 as
                // well.
                float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
                // SDL's stick y grows downwards; the engine's grows up.
                if (*a == PadAxis::LeftY || *a == PadAxis::RightY) v = -v;
                feed.pad_axis(e.caxis.which, *a, v);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace hp::frontend
