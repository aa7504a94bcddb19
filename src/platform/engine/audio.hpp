#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/record_list.hpp"

namespace hp {

// Plays clips without media: `Play` makes the source playing until its clip
// has lasted its length in game time (forever when looping), `Stop` is
// called, or the source is disabled or its object deactivated. A one-shot is
// recorded but leaves the playing state alone. With `playOnAwake` the source
// plays the first time it is enabled on an active object.
class AudioSource final : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float pitch = 1;
    bool playOnAwake = false;

    // 0..1.
    float volume() const { return volume_; }
    void set_volume(float v) { volume_ = clamp01(v); }
    // 0 fully two-dimensional .. 1 fully three-dimensional.
    float spatial_blend() const { return spatial_blend_; }
    void set_spatial_blend(float v) { spatial_blend_ = clamp01(v); }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1);

    bool is_playing() const;
    bool is_paused() const { return started_ && paused_; }
    // Seconds of game time into the clip being played (0 when stopped).
    double play_time() const;

    // Every clip started here, oldest first.
    const std::vector<PlayedClip>& played() const { return played_.all(); }
    // Clips ever started here (the oldest may have left played()).
    std::size_t played_total() const { return played_.total(); }
    // The clips started since the last take.
    std::vector<PlayedClip> take_played() { return played_.take(); }

  protected:
    void on_state_changed() override;
    void on_detached() override { started_ = false; }

  private:
    bool can_play(const char* what);
    double now() const;

    float volume_ = 1, spatial_blend_ = 0;
    bool started_ = false, paused_ = false;
    bool woken_ = false;  // has been enabled on an active object
    double start_time_ = 0, paused_at_ = 0;
    RecordList<PlayedClip> played_;
};

}  // namespace hp
