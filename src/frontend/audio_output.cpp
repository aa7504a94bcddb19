#include "frontend/audio_output.hpp"

#ifdef HP_HAVE_OPENAL
#include <AL/al.h>
#include <AL/alc.h>
#ifdef __EMSCRIPTEN__
// The browser's OpenAL (over Web Audio) has no extension header and no
// loopback device (which only the tests use).
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#else
#include <AL/alext.h>
#endif
#endif

#include <algorithm>
#include <limits>

#include "frontend/clip_synth.hpp"

namespace hp::frontend {

#ifndef HP_HAVE_OPENAL

// Empty, but it must be a complete type here: the unique_ptr in AudioOutput needs that for its
// destructor.
struct AudioOutput::Impl {};

std::unique_ptr<AudioOutput> AudioOutput::open_default(std::vector<std::filesystem::path>,
                                                       std::string& why) {
    why = "this build has no OpenAL";
    return nullptr;
}
std::unique_ptr<AudioOutput> AudioOutput::open_loopback(int, std::vector<std::filesystem::path>,
                                                        std::string& why) {
    why = "this build has no OpenAL";
    return nullptr;
}
AudioOutput::AudioOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioOutput::~AudioOutput() = default;
void AudioOutput::update(const FrameSnapshot& frame) {
    set_master_volume(frame.masterVolume);
}
void AudioOutput::set_muted(bool muted) {
    muted_ = muted;
}
// Without a device the clamped value is only stored, so master_volume() answers the same as it
// does with OpenAL.
void AudioOutput::set_master_volume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioOutput::apply_gain() {}
std::vector<float> AudioOutput::render(int) {
    return {};
}
int AudioOutput::voices_playing() const {
    return 0;
}

#else

namespace {

// Upper bound on the sources kept for one-shots. They are created on demand and reused, so a quiet
// game holds fewer.
constexpr int kOneShotVoices = 16;

// The engine's +z forward is OpenAL's -z.
void position(ALuint source, Vec3 p) {
    alSource3f(source, AL_POSITION, p.x, p.y, -p.z);
}

}  // namespace

// Owns the OpenAL objects. The open functions fill it step by step and may drop it half built, so
// the destructor has to cope with a null context or device.
struct AudioOutput::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT render_samples = nullptr;
    std::vector<std::filesystem::path> dirs;
    // By clip name and length: one clip named at two lengths is two sounds.
    std::map<std::pair<std::string, double>, ALuint> buffers;

    // What the last update left behind for one snapshot source, compared with the next snapshot to
    // tell what changed.
    struct Voice {
        ALuint source = 0;
        std::string clip;
        // The source's start counter as of the last update; a higher count in the snapshot means
        // new starts.
        std::uint64_t starts = 0;
        // True from the start of the voice until the snapshot shows the source neither playing nor
        // paused. It stays true through a pause, and also when a clip that does not loop runs out
        // by itself.
        bool active = false;
        // Frame number of the last snapshot that held this source; a voice with an older number is
        // removed.
        std::uint64_t seen = 0;
    };
    std::map<std::uint64_t, Voice> voices;  // by the source's id
    std::vector<ALuint> one_shots;

    ~Impl() {
        // Sources and buffers belong to this context: it must be current.
        if (context) alcMakeContextCurrent(context);
        for (auto& [id, v] : voices) alDeleteSources(1, &v.source);
        if (!one_shots.empty())
            alDeleteSources(static_cast<ALsizei>(one_shots.size()), one_shots.data());
        // Buffers go after the sources, since OpenAL refuses to delete a buffer still attached to
        // one.
        for (auto& [name, b] : buffers) alDeleteBuffers(1, &b);
        // The context is released before it is destroyed, and destroyed before its device is
        // closed, the order OpenAL asks for.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // Loads or synthesises a clip on first use and keeps its buffer until the Impl goes, so later
    // plays of the same name and length cost only a map lookup.
    ALuint buffer(const std::string& name, double length) {
        if (auto it = buffers.find({name, length}); it != buffers.end()) return it->second;
        ClipSamples c = load_clip(name, length, dirs);
        // OpenAL takes a buffer's size as a 32-bit count of bytes.
        constexpr std::size_t kMostSamples =
            static_cast<std::size_t>(std::numeric_limits<ALsizei>::max()) / sizeof(std::int16_t);
        if (c.samples.size() > kMostSamples) c.samples.resize(kMostSamples);
        ALuint b = 0;
        alGenBuffers(1, &b);
        // Mono matters here: OpenAL positions mono buffers in space, while stereo ones are played
        // without distance or direction.
        alBufferData(b, AL_FORMAT_MONO16, c.samples.data(),
                     static_cast<ALsizei>(c.samples.size() * sizeof(std::int16_t)), c.rate);
        buffers.emplace(std::make_pair(name, length), b);
        return b;
    }

    void place(ALuint source, const SnapshotSound& s, float gain) {
        alSourcef(source, AL_GAIN, gain);
        // OpenAL rejects a pitch of zero or below, so a source at pitch 0 plays at 0.05 instead.
        alSourcef(source, AL_PITCH, std::clamp(s.pitch, 0.05f, 4.0f));
        bool spatial = s.spatialBlend >= 0.5f;
        // A flat sound is pinned to the listener: relative to it, at the origin, it has neither
        // direction nor distance loss. The blend is a switch, so 0.4 is fully flat and 0.5 fully
        // spatial.
        alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        if (spatial)
            position(source, s.position);
        else
            alSource3f(source, AL_POSITION, 0, 0, 0);
        // With the clamped inverse distance model the gain is 6 / d beyond 6 units and full inside
        // them: a sound 12 units away is heard at half its volume.
        alSourcef(source, AL_REFERENCE_DISTANCE, 6);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1);
    }

    // Plays a clip on the first spare source that is not sounding, adding a source while there are
    // fewer than kOneShotVoices. When all of them are busy the clip is dropped. Volume, pitch and
    // position are set once, at the start, so a one-shot does not follow its source afterwards and
    // plays on even if that source disappears.
    void one_shot(const SnapshotSound& s, const PlayedClip& clip) {
        ALuint free_source = 0;
        for (ALuint src : one_shots) {
            ALint state = 0;
            alGetSourcei(src, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                free_source = src;
                break;
            }
        }
        if (!free_source) {
            if (static_cast<int>(one_shots.size()) >= kOneShotVoices) return;
            alGenSources(1, &free_source);
            one_shots.push_back(free_source);
        }
        alSourcei(free_source, AL_BUFFER, static_cast<ALint>(buffer(clip.clip, clip.length)));
        alSourcei(free_source, AL_LOOPING, AL_FALSE);
        place(free_source, s, s.volume);
        alSourcePlay(free_source);
    }

    void update(const FrameSnapshot& f) {
        alcMakeContextCurrent(context);
        const SnapshotCamera& cam = f.camera;
        Vec3 fw = cam.rotation * Vec3::forward(), up = cam.rotation * Vec3::up();
        alListener3f(AL_POSITION, cam.position.x, cam.position.y, -cam.position.z);
        // OpenAL wants the forward vector followed by the up vector; both have z negated, as
        // positions do.
        ALfloat orientation[6] = {fw.x, fw.y, -fw.z, up.x, up.y, -up.z};
        alListenerfv(AL_ORIENTATION, orientation);
        for (const SnapshotSound& s : f.sounds) {
            auto [it, added] = voices.try_emplace(s.id);
            Voice& v = it->second;
            if (added) {
                alGenSources(1, &v.source);
                // A new voice starts its counter behind by the clips listed in `recent`, so starts
                // made before its first update are still played. With 5 starts and 2 recent clips
                // it begins at 3, and both clips count as fresh below.
                v.starts = s.starts - std::min<std::uint64_t>(s.starts, s.recent.size());
            }
            v.seen = f.frame;
            // Clips started since the last update: one-shots on spare voices,
            // a Play again restarts the source.
            bool restart = false;
            // The newest entries of `recent` are the ones not yet handled: going from 5 starts to
            // 7 with 4 entries gives 2, so the loop runs over indices 2 and 3. The inner min keeps
            // the unsigned subtraction from wrapping if the counter went down, and the outer one
            // limits the result to the entries there are.
            std::uint64_t fresh =
                std::min<std::uint64_t>(s.starts - std::min(v.starts, s.starts), s.recent.size());
            for (std::size_t i = s.recent.size() - fresh; i < s.recent.size(); ++i) {
                if (s.recent[i].one_shot)
                    one_shot(s, s.recent[i]);
                else
                    restart = true;
            }
            v.starts = s.starts;
            place(v.source, s, s.volume);
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (s.playing) {
                // A clip that ended by itself while the snapshot still says playing matches
                // neither branch, so it is not started again.
                if (!v.active || v.clip != s.clip || restart) {
                    // The source must be stopped first: OpenAL does not let the buffer of a
                    // playing or paused source be replaced.
                    alSourceStop(v.source);
                    alSourcei(v.source, AL_BUFFER,
                              static_cast<ALint>(buffer(s.clip, s.clipLength)));
                    alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
                    alSourcePlay(v.source);
                    v.clip = s.clip;
                    v.active = true;
                } else if (state == AL_PAUSED) {
                    alSourcePlay(v.source);
                }
                // Set at each update, so a change of the loop flag takes effect without a restart.
                alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
            } else if (s.paused) {
                // A pause keeps the position in the clip, and the AL_PAUSED branch above resumes
                // from there.
                if (state == AL_PLAYING) alSourcePause(v.source);
            } else if (v.active) {
                alSourceStop(v.source);
                v.active = false;
            }
        }
        for (auto it = voices.begin(); it != voices.end();) {
            if (it->second.seen != f.frame) {
                alDeleteSources(1, &it->second.source);
                it = voices.erase(it);
            } else {
                ++it;
            }
        }
    }
};

AudioOutput::AudioOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::open_default(std::vector<std::filesystem::path> dirs,
                                                       std::string& why) {
    // An early return below destroys this Impl, which closes whatever was opened so far.
    auto impl = std::make_unique<Impl>();
    impl->dirs = std::move(dirs);
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device) {
        why = "no sound device";
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    if (!impl->context || !alcMakeContextCurrent(impl->context)) {
        why = "the sound device does not start";
        return nullptr;
    }
    // The distance model belongs to the current context, so it is set only after that context has
    // been made current.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(impl)));
}

std::unique_ptr<AudioOutput> AudioOutput::open_loopback(int rate,
                                                        std::vector<std::filesystem::path> dirs,
                                                        std::string& why) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(rate);
    static_cast<void>(dirs);
    why = "OpenAL has no loopback device";
    return nullptr;
#else
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        why = "OpenAL has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto impl = std::make_unique<Impl>();
    impl->dirs = std::move(dirs);
    impl->loopback = true;
    impl->render_samples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    impl->device = open ? open(nullptr) : nullptr;
    if (!impl->device || !impl->render_samples) {
        why = "the loopback device does not open";
        return nullptr;
    }
    // Stereo floats, to match the buffer that render() fills; the list ends with 0.
    ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                      ALC_STEREO_SOFT,
                      ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,
                      ALC_FREQUENCY,
                      rate,
                      0};
    impl->context = alcCreateContext(impl->device, attrs);
    if (!impl->context || !alcMakeContextCurrent(impl->context)) {
        why = "the loopback device does not start";
        return nullptr;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(impl)));
#endif
}

void AudioOutput::update(const FrameSnapshot& frame) {
    impl_->update(frame);
    set_master_volume(frame.masterVolume);
}

void AudioOutput::set_muted(bool muted) {
    // Skipping the call when nothing changes is sound from the first update on, because the
    // initial state (not muted, volume 1) equals OpenAL's default listener gain.
    if (muted == muted_) return;
    muted_ = muted;
    apply_gain();
}

void AudioOutput::set_master_volume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == master_) return;
    master_ = volume;
    apply_gain();
}

// The listener's gain scales every voice: silence while muted, else the master volume.
void AudioOutput::apply_gain() {
    alcMakeContextCurrent(impl_->context);
    alListenerf(AL_GAIN, muted_ ? 0.0f : master_);
}

std::vector<float> AudioOutput::render(int frames) {
    std::vector<float> out;
    if (!impl_->loopback || frames <= 0) return out;
    // Two floats per frame, left and right; the render call below counts frames, not floats.
    out.resize(static_cast<std::size_t>(frames) * 2);
    alcMakeContextCurrent(impl_->context);
    impl_->render_samples(impl_->device, out.data(), frames);
    return out;
}

int AudioOutput::voices_playing() const {
    alcMakeContextCurrent(impl_->context);
    int n = 0;
    auto count = [&](ALuint src) {
        ALint state = 0;
        alGetSourcei(src, AL_SOURCE_STATE, &state);
        // Paused, stopped and never started sources do not count.
        n += state == AL_PLAYING;
    };
    for (auto& [id, v] : impl_->voices) count(v.source);
    for (ALuint src : impl_->one_shots) count(src);
    return n;
}

#endif

}  // namespace hp::frontend
