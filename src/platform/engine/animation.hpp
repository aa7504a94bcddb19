#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/record_list.hpp"

namespace hp {

// A parameter change or a state change asked of an Animator.
struct AnimatorCall {
    enum class Kind { Trigger, ResetTrigger, Bool, Float, Integer, Play };
    Kind kind = Kind::Trigger;
    std::string name;
    float value = 0;  // bools as 0 or 1
};

// Holds the parameters of an animation state machine and records every
// change; there is no state machine behind it (triggers stay set until reset).
class Animator final : public Component {
  public:
    float speed = 1;

    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool get_trigger(std::string_view name) const;
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    void play(std::string_view state);

    const std::vector<AnimatorCall>& calls() const { return calls_.all(); }
    std::vector<AnimatorCall> take_calls() { return calls_.take(); }

  private:
    void set(AnimatorCall::Kind kind, std::string_view name, float value);
    float get(std::string_view name) const;

    std::map<std::string, float, std::less<>> params_;
    RecordList<AnimatorCall> calls_;
};

// A simple animation player with a list of clips and a default `clip`. A
// clip plays for its length in game time; disabling the component or
// deactivating its object stops it. With `playAutomatically` the default
// clip plays the first time the component is enabled on an active object.
class Animation final : public Component {
  public:
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = false;

    // Plays the default clip; false (nothing played) when there is none or
    // the component is disabled.
    bool Play();
    // Plays the clip of that name from `clips` (or the default clip).
    bool Play(std::string_view name);
    void Stop() { playing_.reset(); }

    bool is_playing() const;
    bool is_playing(std::string_view name) const;

    const std::vector<PlayedClip>& played() const { return played_.all(); }
    std::vector<PlayedClip> take_played() { return played_.take(); }

  protected:
    void on_state_changed() override;

  private:
    bool start(const std::shared_ptr<AnimationClip>& c);

    std::shared_ptr<AnimationClip> playing_;
    double start_time_ = 0;
    bool woken_ = false;
    RecordList<PlayedClip> played_;
};

}  // namespace hp
