#pragma once

#include "platform/render/frame_snapshot.hpp"

namespace hp {

class Engine;

// Reads the engine's state after a frame (the engine's side of the
// snapshot; a front end gets it through its GameDoor). Only active objects
// with enabled components are taken.
FrameSnapshot take_snapshot(Engine& engine);

}  // namespace hp
