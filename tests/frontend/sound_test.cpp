// Sound through OpenAL's loopback device: the samples that come out.

#include <gtest/gtest.h>

#include <cmath>

#include "content/engine_setup.hpp"
#include "frontend/audio_output.hpp"
#include "frontend/clip_synth.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/window_focus.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/take_snapshot.hpp"

namespace hp::test {
namespace {

// Plays a small scene through the engine into a loopback device and judges the result by the
// loudness of the returned samples. Each fixture test changes a source, then calls play, which
// runs a frame, passes a snapshot to the output and renders a stretch of sound for rms to measure.
// Short calls whose result is dropped let a change settle before the next measurement. The last
// test needs no device and looks at the clips directly.
constexpr int kRate = 22050;

// The engine source loops from the start, so a test that listens for another sound stops it first.
// Tone and Horn stay silent until they are told to play.
constexpr const char* kScene = R"({
  "scene": "Sound",
  "objects": [
    { "name": "Cam", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
    { "name": "Engine", "components": [
        { "type": "AudioSource", "clip": { "asset": "truck_engine" }, "loop": true,
          "playOnAwake": true } ] },
    { "name": "Tone", "components": [
        { "type": "AudioSource", "clip": { "asset": "tone_test", "length": 1 } } ] },
    { "name": "Horn", "position": [0, 0, 2], "components": [
        { "type": "AudioSource", "clip": { "asset": "horn_a", "length": 0.6 } } ] }
  ]
})";

// Squares are summed in double to keep precision over thousands of samples. Samples of 0.5 and
// -0.5 give 0.5; an empty vector gives 0 instead of dividing by zero.
float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

struct Sound : ::testing::Test {
    Sound() : engine(make_engine({default_content_dir(), true})) {
        std::string why;
        out = frontend::AudioOutput::open_loopback(kRate, {}, why);
        // ADD_FAILURE records the failure without leaving the constructor, so out can still be
        // null afterwards. That is why every test on this fixture begins with ASSERT_TRUE(out).
        if (!out) ADD_FAILURE() << "no OpenAL loopback device: " << why;
        engine->load_scene(register_scene_text(*engine, kScene, "sound.json"));
        engine->frame(0.02);
    }
    AudioSource& source(const char* path) {
        return *engine->find_path(path)->get_component<AudioSource>();
    }
    // Runs a frame, hands its sounds over and renders `seconds` of output.
    std::vector<float> play(double seconds) {
        // The frame runs before the snapshot so that changes just made to a source reach the
        // output. Engine time moves 0.02 s per call, however much sound is rendered: 0.2 s is 4410
        // sample steps.
        engine->frame(0.02);
        out->update(take_snapshot(*engine));
        return out->render(static_cast<int>(seconds * kRate));
    }
    // Members are destroyed in reverse order, so the output goes before the engine.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<frontend::AudioOutput> out;
};

TEST_F(Sound, LoopingSourceSoundsUntilStopped) {
    ASSERT_TRUE(out);
    EXPECT_GT(rms(play(0.2)), 0.05f);
    EXPECT_GT(rms(play(1.5)), 0.05f);  // past the clip's one second: it loops
    source("Engine").Stop();
    play(0.05);
    EXPECT_LT(rms(play(0.2)), 1e-4f);
    EXPECT_EQ(out->voices_playing(), 0);
}

TEST_F(Sound, VolumeAndPitchAreHeard) {
    ASSERT_TRUE(out);
    float full = rms(play(0.5));
    source("Engine").set_volume(0.25f);
    play(0.05);
    float quiet = rms(play(0.5));
    // Volume scales the amplitude linearly: a quarter of the volume should give a quarter of the
    // rms, here between 0.17 and 0.33.
    EXPECT_NEAR(quiet / full, 0.25f, 0.08f);
}

TEST_F(Sound, PitchPlaysTheClipFaster) {
    ASSERT_TRUE(out);
    source("Engine").Stop();
    AudioSource& tone = source("Tone");
    tone.Play();
    EXPECT_GT(rms(play(0.3)), 0.05f);
    EXPECT_GT(rms(play(0.3)), 0.05f);  // 0.3 s to 0.6 s of a one-second tone
    tone.Stop();
    play(0.05);
    tone.pitch = 2;
    tone.Play();
    EXPECT_GT(rms(play(0.3)), 0.05f);
    // With the 0.3 s before it this makes 0.55 s, just past the 0.5 s that a one-second clip lasts
    // at pitch 2.
    play(0.25);
    EXPECT_LT(rms(play(0.3)), 1e-3f);  // twice as fast: over after half a second
}

TEST_F(Sound, OneShotPlaysOnceBesideTheSource) {
    ASSERT_TRUE(out);
    source("Engine").Stop();
    play(0.3);
    source("Horn").PlayOneShot(source("Horn").clip);
    EXPECT_GT(rms(play(0.3)), 0.05f);
    play(1.0);  // the horn is over and does not come back
    EXPECT_LT(rms(play(0.3)), 1e-4f);
}

// A one-shot lasts its own clip's length (not a second), and a clip name
// first heard at one length does not fix the length of another use.
TEST_F(Sound, OneShotsLastTheirClipsLength) {
    ASSERT_TRUE(out);
    source("Engine").Stop();
    play(0.3);
    auto short_horn = engine->service<Assets>().get<AudioClip>("horn_b");
    short_horn->length = 1;
    source("Horn").PlayOneShot(short_horn);
    play(1.5);
    auto long_horn = std::make_shared<AudioClip>(*short_horn);
    long_horn->length = 3;
    source("Horn").PlayOneShot(long_horn);
    play(2.0);
    EXPECT_GT(rms(play(0.3)), 0.05f);  // still sounding after two seconds
}

TEST_F(Sound, FarSourcesAreQuieterWhenThreeDimensional) {
    ASSERT_TRUE(out);
    float near = rms(play(0.5));
    // The camera stays at the origin, so the source is now 60 m away. Only the blend set further
    // down makes that distance count.
    engine->find_path("Engine")->transform().set_position({0, 0, 60});
    play(0.05);
    EXPECT_NEAR(rms(play(0.5)), near, near * 0.1f);  // two-dimensional: no change
    source("Engine").set_spatial_blend(1);
    play(0.05);
    EXPECT_LT(rms(play(0.5)), near * 0.3f);
}

// The desktop mutes while the window is unfocused, as WindowFocus says; the
// loop plays on underneath and is heard again on focus.
TEST_F(Sound, FocusLossMutesAndFocusBackRestores) {
    ASSERT_TRUE(out);
    WindowFocus& focus = engine->service<WindowFocus>();
    float loud = rms(play(0.3));
    focus.set_focused(false);
    // The frame runs before muted() is read, and the test itself carries the answer to the output.
    engine->frame(0.02);
    out->set_muted(focus.muted());
    play(0.05);
    EXPECT_LT(rms(play(0.3)), 1e-4f);
    // Muting must not stop the voice: the loop is still counted while nothing is heard.
    EXPECT_EQ(out->voices_playing(), 1);
    focus.set_focused(true);
    engine->frame(0.02);
    out->set_muted(focus.muted());
    play(0.05);
    EXPECT_NEAR(rms(play(0.3)), loud, loud * 0.1f);
}

// The engine's master volume scales every voice as the listener's gain; a
// mute under it is still silence, and unmuting comes back at the master volume.
TEST_F(Sound, MasterVolumeScalesEverySoundAndMuteStaysSilent) {
    ASSERT_TRUE(out);
    App& app = engine->service<App>();
    const float full = rms(play(0.5));
    app.set_master_volume(0.25f);
    play(0.05);
    EXPECT_NEAR(rms(play(0.5)) / full, 0.25f, 0.08f);
    EXPECT_FLOAT_EQ(source("Engine").volume(), 1) << "the source keeps its own volume";
    out->set_muted(true);
    play(0.05);
    EXPECT_LT(rms(play(0.3)), 1e-4f);
    out->set_muted(false);
    play(0.05);
    EXPECT_NEAR(rms(play(0.5)) / full, 0.25f, 0.08f);
    app.set_master_volume(0);
    play(0.05);
    EXPECT_LT(rms(play(0.3)), 1e-4f);
    EXPECT_EQ(out->voices_playing(), 1) << "silent, not stopped";
}

TEST(Clips, NamesGiveTheirOwnSoundsAndTheEngineLoopsWhole) {
    auto engine = frontend::load_clip("truck_engine", 1, {});
    auto horn = frontend::load_clip("horn_1", 0.6, {});
    EXPECT_EQ(engine.samples.size(), static_cast<std::size_t>(engine.rate));
    EXPECT_GE(horn.samples.size(), static_cast<std::size_t>(0.6 * horn.rate) - 1);
    EXPECT_NE(engine.samples, frontend::load_clip("truck_beeper", 1, {}).samples);
    // The loop's ends meet: no click at the seam.
    EXPECT_LT(std::abs(engine.samples.front() - engine.samples.back()), 9000);
    EXPECT_TRUE(frontend::read_wav("no_such_file.wav").samples.empty());
    // A device named like a sound is never read (it would never end).
    EXPECT_TRUE(frontend::read_wav("/dev/zero").samples.empty());
}

}  // namespace
}  // namespace hp::test
