#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// Plays the snapshot's audio sources through OpenAL: each playing source is
// a voice that follows the source's clip, loop, volume, pitch and position
// (relative to the camera, the listener, when the source is three-
// dimensional); one-shots play on spare voices. Clips come from
// load_clip. Without a sound device there is no AudioOutput and the game is
// silent.
class AudioOutput {
  public:
    // The default sound device; null (with the reason) when there is none or
    // this build has no OpenAL.
    static std::unique_ptr<AudioOutput> open_default(std::vector<std::filesystem::path> clip_dirs,
                                                     std::string& why);
    // A device that renders into memory (render()), for tests; null when
    // OpenAL lacks it.
    static std::unique_ptr<AudioOutput> open_loopback(int rate,
                                                      std::vector<std::filesystem::path> clip_dirs,
                                                      std::string& why);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Follows the frame's sources, and its master volume as the listener's gain.
    void update(const FrameSnapshot& frame);
    // What every voice is heard at (0..1, as the listener's gain); the frame's
    // masterVolume sets it at each update.
    void set_master_volume(float volume);
    float master_volume() const { return master_; }
    // Silences everything (the listener's gain 0) until unmuted; the voices
    // go on playing, so sound comes back where it would be.
    void set_muted(bool muted);
    bool muted() const { return muted_; }
    // Loopback only: the next `frames` stereo frames, interleaved.
    std::vector<float> render(int frames);
    // Voices sounding now (sources and one-shots).
    int voices_playing() const;

  private:
    struct Impl;
    explicit AudioOutput(std::unique_ptr<Impl> impl);
    void apply_gain();

    std::unique_ptr<Impl> impl_;
    bool muted_ = false;
    float master_ = 1;
};

}  // namespace hp::frontend
