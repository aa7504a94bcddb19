#pragma once

#include <optional>

#include "platform/engine/event.hpp"
#include "platform/engine/service.hpp"

namespace hp {

class Engine;

// Whether the game's window has the player's attention. The front end
// reports a change (focus lost, window minimised, focus back); it takes
// effect before the next frame:
//  - lost: the sound is muted and `lost` is told (a running level pauses
//    itself through its pause menu there); if game time still runs after
//    that (a menu, a level still fading in), the clock is stopped here by a
//    time scale of 0;
//  - back: the sound comes back, and a clock stopped here runs again at the
//    time scale it had; a level paused by its own menu stays paused until
//    the player resumes it. Then `regained` is told.
// Nothing reports a change in a headless run, so there it never acts.
class WindowFocus final : public Service {
  public:
    explicit WindowFocus(Engine& engine) : engine_(engine) {}

    bool focused() const { return focused_; }
    // True while the window is unfocused: the front end plays no sound.
    bool muted() const { return !focused_; }
    // Whether the clock is stopped here (and not by the game itself).
    bool clock_stopped() const { return stopped_scale_.has_value(); }

    // The driver's report; repeated reports of the same state are ignored.
    void set_focused(bool focused) { pending_ = focused; }

    Event<> lost;
    Event<> regained;

    void frame_begin() override;

  private:
    void lose();
    void regain();

    Engine& engine_;
    bool focused_ = true;
    std::optional<bool> pending_;
    std::optional<double> stopped_scale_;
};

}  // namespace hp
