#pragma once

#include "platform/engine/input_feed.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/ui_commands.hpp"

namespace hp {

// The one way a front end reaches the game. Each loop it hands over what it
// gathered (the input feed and the widget commands), runs a frame, and
// takes the frame's snapshot to draw and play; nothing else of the engine is
// in its reach. EngineDoor is the engine's side (engine_door.hpp).
class GameDoor {
  public:
    virtual ~GameDoor() = default;
    // Applies the feed, then the commands, in order; both are emptied.
    virtual void hand_over(InputFeed& feed, UiCommands& commands) = 0;
    // Runs one frame of `dt` seconds.
    virtual void frame(double dt) = 0;
    // The state after the last frame (also before the first one).
    virtual FrameSnapshot snapshot() = 0;
};

}  // namespace hp
