#pragma once

#include <cstdint>

#include "platform/engine/engine.hpp"

namespace hp {

// The frame's game time for the blink countdown, read through the engine
// taken in the creation step. A city's controllers count down every frame
// while they blink; the behaviour's own way to its engine goes through its
// object's record, which nothing else of the frame touches (a cache miss a
// controller a frame).
class BlinkClock {
  public:
    void attach(const Engine& engine) { engine_ = &engine; }
    float delta_time() const { return static_cast<float>(engine_->delta_time()); }

  private:
    const Engine* engine_ = nullptr;
};

// Starts (on) or ends a controller's blink period. Outside one its update has
// nothing to do, so the frame loop passes over it (a city's controllers spend
// most frames between switches); the update order is kept.
inline void set_blinking(Behaviour& controller, bool& greenFlicking, bool on) {
    greenFlicking = on;
    controller.set_update_idle(!on);
}

// What the per-frame blink step asks of its controller.
enum class BlinkStep { Idle, Flick, End };

// The blink step every signal controller runs once a frame. Nothing happens
// while no blink period runs; once `maxFlickCount` off-steps are done the
// period ends (nothing else that frame); otherwise the countdown runs down by
// the frame's game time and a toggle is due as soon as it is below zero.
inline BlinkStep advance_blink(bool greenFlicking, std::int32_t currentFlickCount,
                               std::int32_t maxFlickCount, float& currentFlickRate, float elapsed) {
    if (!greenFlicking) return BlinkStep::Idle;
    if (currentFlickCount >= maxFlickCount) return BlinkStep::End;
    currentFlickRate -= elapsed;
    return currentFlickRate < 0 ? BlinkStep::Flick : BlinkStep::Idle;
}

// One toggle of the blinking lamps: restarts the countdown (dropping the
// overshoot), flips the flicker state and counts an off-step. Returns the glow
// the lamps must show now: on when the state was false, off when it was true.
inline bool toggle_flicker(bool& currentFlickerState, std::int32_t& currentFlickCount,
                           float& currentFlickRate, float flickRate) {
    currentFlickRate = flickRate;
    const bool old = currentFlickerState;
    currentFlickerState = !old;
    if (old) ++currentFlickCount;
    return !old;
}

// A signal controller's blink period: the run-time state that its scene
// fields "currentFlickCount", "currentFlickRate", "greenFlicking" and
// "currentFlickerState" show, and the steps every controller takes on it.
struct SignalBlink {
    std::int32_t currentFlickCount = 0;
    float currentFlickRate = 0;
    bool greenFlicking = false;
    // True: the next toggle switches the blinking lamps off.
    bool currentFlickerState = false;
    // Settings (scene content, "flickRate" and "maxFlickCount"; no defaults
    // of their own): seconds between toggles, off-steps in a period.
    float flickRate = 0;
    std::int32_t maxFlickCount = 0;
    // Everything the frame's blink step reads (these and the clock: 32 bytes)
    // lies together, mostly on one cache line.
    BlinkClock clock;

    // Starts (on) or ends a period; the owner's update runs only during one.
    void set_flicking(Behaviour& owner, bool on) { set_blinking(owner, greenFlicking, on); }
    // A new period: no off-step yet, the first toggle `flickRate` from now.
    void start(Behaviour& owner) {
        set_flicking(owner, true);
        currentFlickCount = 0;
        currentFlickRate = flickRate;
    }
    // One toggle; the glow the blinking lamps show now.
    bool toggle() {
        return toggle_flicker(currentFlickerState, currentFlickCount, currentFlickRate, flickRate);
    }
};

// The frame's blink step of a controller: its Flick on a toggle, its
// EndFlick once the period's off-steps are done.
template <class Controller>
void run_blink_step(Controller& c, SignalBlink& blink) {
    switch (advance_blink(blink.greenFlicking, blink.currentFlickCount, blink.maxFlickCount,
                          blink.currentFlickRate, blink.clock.delta_time())) {
        case BlinkStep::Idle:
            break;
        case BlinkStep::Flick:
            c.Flick();
            break;
        case BlinkStep::End:
            c.EndFlick();
            break;
    }
}

}  // namespace hp
