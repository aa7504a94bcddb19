#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace hp::frontend {

inline constexpr double kLongestMadeSound = 30;

// Mono 16-bit samples of a clip.
struct ClipSamples {
    int rate = 22050;
    std::vector<std::int16_t> samples;
};

// The samples of a clip: "<dir>/<name>.wav" (16-bit PCM, mono or stereo,
// stereo mixed down) when one of `dirs` holds it, else a sound made from the
// name so that a game without sound files is not silent: "engine" a looping
// diesel rumble, "horn" a two-tone horn, "beep"/"beeper" a back-up beep,
// "crash"/"hit" a thud of noise, "gear"/"shift" a click, "alarm"/"siren" a
// wail, "jingle"/"win"/"coin"/"till" a rising chime, anything else a soft
// tone. `length` is the clip's length in seconds (the engine's); a sound made
// from the name lasts at most kLongestMadeSound (a longer clip goes silent
// after it, as a shorter sound file would).
ClipSamples load_clip(std::string_view name, double length,
                      const std::vector<std::filesystem::path>& dirs);

// Reads a 16-bit PCM WAV file; empty samples when it is not one.
ClipSamples read_wav(const std::filesystem::path& file);

}  // namespace hp::frontend
