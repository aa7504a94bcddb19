/*
 * Passes each GameDoor call on to an engine held only by reference, which must therefore outlive
 * the door.
 */
#include "platform/render/engine_door.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/frame_stats.hpp"
#include "platform/render/take_snapshot.hpp"
#include "platform/render/ui_control.hpp"

namespace hp {

EngineDoor::EngineDoor(Engine& engine, Step step, Decorate decorate)
    : engine_(engine), step_(std::move(step)), decorate_(std::move(decorate)) {
    engine_.service<FrameStats>();
}

void EngineDoor::hand_over(InputFeed& feed, UiCommands& commands) {
    apply_feed(engine_, feed);
    engine_.service<UiControl>().apply(commands);
}

void EngineDoor::frame(double dt) {
    if (step_)
        step_(engine_, dt);
    else
        engine_.frame(dt);
}

FrameSnapshot EngineDoor::snapshot() {
    FrameSnapshot s = take_snapshot(engine_);
    // Runs on the finished copy, so its changes to `s` reach the front end but not a later
    // snapshot, which is built afresh.
    if (decorate_) decorate_(engine_, s);
    return s;
}

}  // namespace hp
