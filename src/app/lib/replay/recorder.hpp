#pragma once

#include <optional>

#include "app/lib/replay/recording.hpp"
#include "platform/engine/service.hpp"

namespace hp {
class Engine;
}

namespace hp::replay {

// Records the attempt under way: installed by a command that records
// (`run --record`), found by the code that hands input to the engine
// (the autopilot's pedals, the menu walker's clicks), which notes what it
// gives. Each frame's end closes a frame with its duration and the input
// noted since the previous one.
class Recorder final : public Service {
  public:
    explicit Recorder(Engine& engine) : engine_(engine) {}

    // Starts a new recording from `start`, dropping one under way.
    void begin(AttemptStart start);
    bool recording() const { return current_.has_value(); }
    // Input for the next frame; nothing when no attempt is being recorded.
    void note(ReplayEvent event);
    void frame_end() override;
    // Ends the recording under way with how the attempt ended.
    Recording finish(AttemptEnd end);

  private:
    Engine& engine_;
    std::optional<Recording> current_;
    std::vector<ReplayEvent> pending_;
};

// Notes input on the engine's recorder, when it has one (the hook for the
// code that drives the game).
void note_input(Engine& engine, ReplayEvent event);

}  // namespace hp::replay
