#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/sequence.hpp"

namespace hp {

class Collider;
struct Collision;
class Log;
class Random;

// A component with game hooks. All hooks are empty by default; the engine
// calls them in the order of the frame contract (docs/frame.md).
class Behaviour : public Component {
  public:
    bool is_behaviour() const final { return true; }

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void fixed_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(const Collision&) {}
    virtual void on_collision_stay(const Collision&) {}
    virtual void on_collision_exit(const Collision&) {}

    // Runs the sequence at once up to its first wait. Refused (with a log
    // line) when the object is inactive or the behaviour is being destroyed.
    SequenceHandle start_sequence(Sequence sequence);
    void stop_sequence(SequenceHandle& handle) { handle.stop(); }
    void stop_all_sequences();

    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // While idle, the frame loop passes over this behaviour's update() without
    // touching it; its place in the update order is kept, and its other hooks
    // are not affected. For a behaviour whose update has nothing to do for
    // long stretches (a signal controller between blink periods): it sets
    // itself idle then and back before the update it needs.
    void set_update_idle(bool idle);
    bool update_idle() const { return update_idle_; }

    // Conveniences for game code.
    double time() const;
    float delta_time() const;
    Log& log() const;
    Random& random() const;

  private:
    friend class Engine;
    friend class Scheduler;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;                 // enabled, active in hierarchy, not destroyed
    bool update_idle_ = false;          // set_update_idle
    std::uint32_t list_index_[3] = {};  // in the engine's update, late and fixed lists
    std::vector<SequenceHandle> sequences_;
};

}  // namespace hp
