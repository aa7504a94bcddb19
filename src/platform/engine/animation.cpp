/*
 * Keeps animation state without moving anything. Animator stores parameters by name and records
 * each call in order. Animation remembers the clip and its start time, then works out from the
 * engine clock whether it is still playing.
 */
#include "platform/engine/animation.hpp"

#include "platform/engine/engine.hpp"

namespace hp {

// ---------------------------------------------------------------- Animator

void Animator::set(AnimatorCall::Kind kind, std::string_view name, float value) {
    // All parameter kinds share this one map, so a trigger and a float of the same name overwrite
    // each other.
    if (auto it = params_.find(name); it != params_.end())
        it->second = value;
    else
        params_.emplace(std::string(name), value);
    calls_.push({kind, std::string(name), value});
}

float Animator::get(std::string_view name) const {
    auto it = params_.find(name);
    // A name never set reads as 0, hence false for triggers and bools.
    return it == params_.end() ? 0.0f : it->second;
}

void Animator::set_trigger(std::string_view name) {
    set(AnimatorCall::Kind::Trigger, name, 1);
}
void Animator::reset_trigger(std::string_view name) {
    set(AnimatorCall::Kind::ResetTrigger, name, 0);
}
bool Animator::get_trigger(std::string_view name) const {
    // Reading does not consume the trigger.
    return get(name) != 0;
}
void Animator::set_bool(std::string_view name, bool value) {
    set(AnimatorCall::Kind::Bool, name, value ? 1.0f : 0.0f);
}
bool Animator::get_bool(std::string_view name) const {
    return get(name) != 0;
}
void Animator::set_float(std::string_view name, float value) {
    set(AnimatorCall::Kind::Float, name, value);
}
float Animator::get_float(std::string_view name) const {
    return get(name);
}
// Stored as a float, so whole numbers are exact only up to 16777216; 16777217 reads back as
// 16777216.
void Animator::set_integer(std::string_view name, int value) {
    set(AnimatorCall::Kind::Integer, name, static_cast<float>(value));
}
int Animator::get_integer(std::string_view name) const {
    return static_cast<int>(get(name));
}
void Animator::play(std::string_view state) {
    // Only the call is recorded; no parameter changes.
    calls_.push({AnimatorCall::Kind::Play, std::string(state), 0});
}

// ---------------------------------------------------------------- Animation

namespace {
constexpr double kTimeTolerance = 1e-9;
}

bool Animation::start(const std::shared_ptr<AnimationClip>& c) {
    // A refused start leaves the current clip and its start time untouched.
    if (!c || !is_active_and_enabled()) return false;
    playing_ = c;
    // Starting a clip that is already playing restarts its timing from now.
    start_time_ = engine().time();
    played_.push({c->name, false, start_time_});
    return true;
}

bool Animation::Play() {
    return start(clip);
}

bool Animation::Play(std::string_view name) {
    // The default clip wins over a list entry of the same name.
    if (clip && clip->name == name) return start(clip);
    for (auto& c : clips)
        if (c && c->name == name) return start(c);
    engine().log().write("Animation on " + game_object().path() + " has no clip \"" +
                         std::string(name) + "\"");
    return false;
}

bool Animation::is_playing() const {
    // The tolerance ends a clip on time despite rounding in the clock. A 0.5-second clip started
    // at 2.0 is playing at 2.4 and over at 2.5, or a hair before.
    return playing_ && engine().time() - start_time_ + kTimeTolerance < playing_->length;
}

bool Animation::is_playing(std::string_view name) const {
    return is_playing() && playing_->name == name;
}

void Animation::on_state_changed() {
    if (!is_active_and_enabled()) {
        Stop();
        return;
    }
    // Automatic play happens only on the first activation; disabling stops the clip and enabling
    // again does not restart it.
    if (woken_) return;
    woken_ = true;
    if (playAutomatically) Play();
}

}  // namespace hp
