#pragma once

#include <functional>

#include "platform/render/game_door.hpp"

namespace hp {

class Engine;

// The game behind a front end's GameDoor: the feed goes to apply_feed(), the
// commands to the UiControl service, a frame to `step` (Engine::frame by
// default, so that the caller decides what a failing frame means), and the
// snapshot is take_snapshot()'s with the caller's own drawing added by
// `decorate` (overlays, outlines). It asks for FrameStats at once, so the
// frame counter has figures from the first frame.
class EngineDoor final : public GameDoor {
  public:
    using Step = std::function<void(Engine&, double)>;
    using Decorate = std::function<void(Engine&, FrameSnapshot&)>;

    explicit EngineDoor(Engine& engine, Step step = {}, Decorate decorate = {});

    void hand_over(InputFeed& feed, UiCommands& commands) override;
    void frame(double dt) override;
    FrameSnapshot snapshot() override;

  private:
    Engine& engine_;
    Step step_;
    Decorate decorate_;
};

}  // namespace hp
