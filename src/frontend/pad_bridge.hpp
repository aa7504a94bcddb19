#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/engine/input_feed.hpp"

namespace hp::frontend {

// The engine's pad button and axis for SDL's game controller ones (nothing
// for those the game has no name for).
std::optional<PadButton> pad_button_of(Uint8 sdl_button);
std::optional<PadAxis> pad_axis_of(Uint8 sdl_axis);

// Turns SDL's game controller events into the engine's pad input, hot-plug
// included: a controller plugged in is opened (so SDL reports it) and
// connected under its instance id; one pulled out is disconnected. Axis
// values become -1..1 with the sticks' y up, triggers 0..1. Button and axis
// events of a controller not yet seen connect it first, so synthetic events
// work without a device.
class PadBridge {
  public:
    PadBridge() = default;
    PadBridge(const PadBridge&) = delete;
    PadBridge& operator=(const PadBridge&) = delete;
    // Closes every controller it opened, then SDL's game controller subsystem
    // when start() brought it up.
    ~PadBridge();

    // Brings up SDL's game controller subsystem and opens the controllers
    // already plugged in (each then arrives as an added event too, which
    // connects it). False when the subsystem does not start.
    bool start();
    // True when it was a controller event.
    bool handle(const SDL_Event& e, InputFeed& feed);

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;  // null for synthetic ones
        bool connected = false;                    // told to the engine
    };
    // Opens the controller at a device index once: a second open is closed again.
    SDL_JoystickID open(int device_index);
    void connect(SDL_JoystickID id, InputFeed& feed);

    std::map<SDL_JoystickID, Pad> pads_;
    bool started_ = false;
};

}  // namespace hp::frontend
