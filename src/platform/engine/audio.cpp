/*
 * Works out playback from the game clock, with no per-frame step: Play stores a start time, and
 * is_playing and play_time compare the time elapsed since then with the clip's length. Pausing
 * saves the elapsed time and resuming shifts the start to match. One-shots only join the played
 * record.
 */
#include "platform/engine/audio.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"

namespace hp {

namespace {
constexpr double kTimeTolerance = 1e-9;
}

double AudioSource::now() const {
    return engine().time();
}

bool AudioSource::can_play(const char* what) {
    if (is_active_and_enabled()) return true;
    engine().log().write(std::string(what) +
                         " refused, audio source disabled or inactive: " + game_object().path());
    return false;
}

void AudioSource::Play() {
    if (!clip || !can_play("Play")) return;
    started_ = true;
    paused_ = false;
    start_time_ = now();
    played_.push({clip->name, false, now(), clip->length});
}

void AudioSource::Stop() {
    started_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!is_playing()) return;
    paused_ = true;
    paused_at_ = now() - start_time_;
}

void AudioSource::UnPause() {
    if (!started_ || !paused_) return;
    paused_ = false;
    // Started at 10 and paused at 12, paused_at_ is 2; resumed at 20, the start becomes 18 and
    // playback goes on from 2 seconds.
    start_time_ = now() - paused_at_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> one_shot, float) {
    if (!one_shot || !can_play("PlayOneShot")) return;
    played_.push({one_shot->name, true, now(), one_shot->length});
}

bool AudioSource::is_playing() const {
    if (!started_ || paused_ || !clip) return false;
    if (loop) return true;
    // The tolerance ends a clip whose elapsed time falls a rounding error short of its length.
    return now() - start_time_ + kTimeTolerance < clip->length;
}

double AudioSource::play_time() const {
    if (!started_ || !clip) return 0;
    double t = paused_ ? paused_at_ : now() - start_time_;
    if (loop && clip->length > 0) return std::fmod(t, clip->length);
    return t < clip->length ? t : 0;
}

void AudioSource::on_state_changed() {
    if (!is_active_and_enabled()) {
        Stop();
        return;
    }
    if (woken_) return;
    // Set before Play, and even when there is no clip, so playOnAwake gets a single chance.
    woken_ = true;
    if (playOnAwake && !is_playing()) Play();
}

}  // namespace hp
