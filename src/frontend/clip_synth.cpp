/*
 * Provides the samples of a named clip, from a WAV file when one can be read and otherwise from a
 * formula chosen by words in the name. load_clip tries the directories in order through read_wav,
 * where an empty result means "go on looking", then picks a waveform. make samples that waveform
 * at kRate, handing it the time and a noise value, and the envelope and saw helpers shape it.
 */
#include "frontend/clip_synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace hp::frontend {

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

// Only the name is lowered, so the words must be given in lower case. They match anywhere in the
// name, so "EngineStart" contains both "engine" and "star" and the order of the tests in load_clip
// decides.
bool has(std::string_view name, std::initializer_list<std::string_view> words) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

// Samples `wave(t, noise)` over the given time, held between 0.05 s and kLongestMadeSound. The
// wave is called only before make returns, so the callers' lambdas may capture locals by
// reference.
template <class F>
ClipSamples make(double seconds, F&& wave) {
    ClipSamples c;
    c.rate = kRate;
    auto n = static_cast<std::size_t>(std::clamp(seconds, 0.05, kLongestMadeSound) * kRate);
    c.samples.resize(n);
    // A fixed seed makes the noise, and so the clip, identical each time it is made.
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the seed, scaled to the range from -1 up to just below 1.
        double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        double v = std::clamp(wave(t, noise), -1.0, 1.0);
        // The clamped value times 30000 fits 16 bits, which end at 32767.
        c.samples[i] = static_cast<std::int16_t>(v * 30000);
    }
    return c;
}

// Fades the ends of a one-shot so that it does not click.
double envelope(double t, double length, double attack = 0.01, double release = 0.05) {
    return std::clamp(std::min(t / attack, (length - t) / release), 0.0, 1.0);
}

// One rise from -1 to 1 per unit of phase: 0.25 gives 0.5, and 0.75 gives -0.5.
double saw(double phase) {
    return 2 * (phase - std::floor(phase + 0.5));
}

// Little-endian, as WAV stores it: the bytes 22 56 00 00 (hex) give 22050. Going through unsigned
// char keeps a byte of 80 hex or more from being sign-extended over the others.
std::uint32_t u32(const char* p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}
std::uint16_t u16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      static_cast<unsigned char>(p[1]) << 8);
}

}  // namespace

// Walks the chunks after the 12-byte header, takes the format from "fmt " and returns at the first
// "data" chunk it can use. A data chunk that comes before the format is passed over, as `bits` is
// still 0.
ClipSamples read_wav(const std::filesystem::path& file) {
    // Only a regular file of a sound's size: a device or a pipe named like a
    // sound file is never read (the clip is synthesised instead).
    constexpr std::uintmax_t kMaxWavBytes = 64ull << 20;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) ||
        std::filesystem::file_size(file, ec) > kMaxWavBytes || ec)
        return {};
    std::ifstream f(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ClipSamples out;
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0)
        return out;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= data.size();) {
        std::string id = data.substr(at, 4);
        std::size_t size = u32(data.data() + at + 4);
        std::size_t body = at + 8;
        // A file cut short still yields what it has: a chunk that states 400 bytes with 100 left
        // is read as 100.
        if (body + size > data.size()) size = data.size() - body;
        if (id == "fmt " && size >= 16) {
            if (u16(data.data() + body) != 1) return out;  // PCM only
            channels = u16(data.data() + body + 2);
            out.rate = static_cast<int>(u32(data.data() + body + 4));
            bits = u16(data.data() + body + 14);
        } else if (id == "data" && bits == 16 && channels > 0) {
            // Whole frames only: 10 bytes of stereo make 2 frames, and the last 2 bytes are
            // ignored.
            std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            out.samples.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                // Summed as int, because two channels at 30000 make 60000, too much for 16 bits
                // before the division.
                int sum = 0;
                for (int c = 0; c < channels; ++c) {
                    std::int16_t s;
                    std::memcpy(
                        &s,
                        data.data() + body +
                            (i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) *
                                2,
                        2);
                    sum += s;
                }
                out.samples[i] = static_cast<std::int16_t>(sum / channels);
            }
            return out;
        }
        // Chunks are padded to an even length: one of 5 bytes is followed by a filler byte that
        // its size does not count.
        at = body + size + (size & 1);
    }
    out.samples.clear();
    return out;
}

ClipSamples load_clip(std::string_view name, double length,
                      const std::vector<std::filesystem::path>& dirs) {
    for (const auto& dir : dirs) {
        auto file = dir / (std::string(name) + ".wav");
        if (std::filesystem::exists(file))
            if (ClipSamples c = read_wav(file); !c.samples.empty()) return c;
    }
    // A length of zero or less counts as unknown and becomes one second.
    double len = length > 0 ? length : 1.0;
    if (has(name, {"engine", "motor"}))
        // One second that loops seamlessly: whole cycles of 40 Hz and 80 Hz.
        return make(1.0, [](double t, double noise) {
            return 0.35 * saw(40 * t) + 0.2 * std::sin(kTau * 80 * t) + 0.08 * noise;
        });
    if (has(name, {"horn"}))
        return make(std::max(len, 0.6), [&](double t, double) {
            double e = envelope(t, std::max(len, 0.6), 0.02, 0.08);
            return e * (0.3 * saw(311 * t) + 0.3 * saw(392 * t));
        });
    if (has(name, {"beep"}))
        return make(std::max(len, 0.4), [&](double t, double) {
            // Each 0.8 s holds 0.4 s of tone and 0.4 s of silence. The envelope runs on the time
            // within the cycle, so each beep fades in and out, not just the whole clip.
            double cycle = std::fmod(t, 0.8);
            return cycle < 0.4 ? 0.5 * std::sin(kTau * 1000 * t) * envelope(cycle, 0.4) : 0.0;
        });
    if (has(name, {"crash", "hit", "bump"}))
        return make(std::max(len, 0.5), [&](double t, double noise) {
            // The decay leaves about 2% of the level after 0.5 s, the shortest length made here.
            return std::exp(-t * 8) * (0.8 * noise + 0.4 * std::sin(kTau * 55 * t));
        });
    if (has(name, {"gear", "shift", "click"}))
        return make(std::max(len, 0.1),
                    [&](double t, double noise) { return std::exp(-t * 60) * noise * 0.8; });
    if (has(name, {"alarm", "siren"}))
        return make(std::max(len, 1.0), [&](double t, double) {
            double f = 700 + 300 * std::sin(kTau * 2 * t);
            return 0.4 * std::sin(kTau * f * t) * envelope(t, std::max(len, 1.0));
        });
    if (has(name, {"jingle", "win", "coin", "till", "success", "star"}))
        return make(std::max(len, 0.6), [&](double t, double) {
            const double notes[] = {523.25, 659.25, 783.99, 1046.5};
            // A new note every 0.15 s, the last one held: at 0.32 s, k is 2 and `local` is 0.02.
            // The decay uses `local`, so each note is struck afresh.
            int k = std::min(3, static_cast<int>(t / 0.15));
            double local = t - 0.15 * k;
            return 0.4 * std::sin(kTau * notes[k] * t) * std::exp(-local * 6) *
                   envelope(t, std::max(len, 0.6));
        });
    // An unrecognised name gets at most 2 seconds of tone, however long the clip is.
    return make(std::min(len, 2.0), [&](double t, double) {
        return 0.25 * std::sin(kTau * 440 * t) * envelope(t, std::min(len, 2.0), 0.02, 0.2);
    });
}

}  // namespace hp::frontend
