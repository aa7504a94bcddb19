// Audio sources: playing over game time, loops, one-shots, the record of
// started clips, play-on-awake and what disabling does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/audio.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// The tests step an engine in frames of 0.02 s and check which clips an AudioSource reports as
// playing and which starts it has recorded. A source is built through the helpers with a 0.1 s
// clip, so five frames of game time play it out. Two things are watched separately: the playing
// state, which follows Play, Stop, Pause and enabling, and the record of starts, which also takes
// one-shots and outlives a stop. Calls go straight to the component first, then by registered name
// as a scene or script would make them.
class AudioTest : public ServicesTest {
  protected:
    // Clips are looked up by name and shared, so a second call with the same name and another
    // length changes the clip for every source that holds it.
    std::shared_ptr<AudioClip> clip(std::string name, double length) {
        auto c = engine.service<Assets>().get<AudioClip>(name);
        c->length = length;
        return c;
    }
    // Playing depends on the clip length, so each source gets 0.1 s, which is five default frames.
    // The object name matters too: the refusal message in the log ends with it.
    AudioSource& source(std::string name = "Speaker") {
        AudioSource& s = object(std::move(name)).add_component<AudioSource>();
        s.clip = clip("horn", 0.1);
        return s;
    }
    // Flattens records to text so that order, clip and kind can be compared in one go; start times
    // are left out and need their own check.
    static std::vector<std::string> names(const std::vector<PlayedClip>& v) {
        std::vector<std::string> out;
        for (auto& p : v) out.push_back(p.clip + (p.one_shot ? " (once)" : ""));
        return out;
    }
};

TEST_F(AudioTest, PlayingLastsTheClipLengthInGameTime) {
    AudioSource& s = source();
    // Moves the clock off zero, so a clip timed from time 0 instead of from its start would end
    // one frame early and fail.
    frames(1);
    s.Play();
    // The first reading is taken before any frame: Play takes effect at once. The five that follow
    // are at 0.04, 0.06, 0.08, 0.10 and 0.12, and the last is false because reaching the full
    // length already counts as over.
    std::vector<bool> seen{s.is_playing()};
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(s.is_playing());
    }
    // Started at 0.02; the clip lasts 0.1 s: playing up to time 0.12.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true, true, false}));

    // Game time stopped: the clip does not advance.
    s.Play();
    // Two frames play 0.04 s, the fifty at scale 0 add nothing, two more reach 0.08 and the last
    // one reaches 0.1.
    frames(2);
    engine.set_time_scale(0);
    frames(50);
    EXPECT_TRUE(s.is_playing());
    engine.set_time_scale(1);
    frames(2);
    EXPECT_TRUE(s.is_playing());
    frames(1);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndPauseHolds) {
    AudioSource& s = source();
    s.loop = true;
    s.Play();
    // 2 s of game time, twenty times the clip length, so only looping can keep it playing.
    frames(100);
    EXPECT_TRUE(s.is_playing());
    s.Stop();
    EXPECT_FALSE(s.is_playing());

    // Looping has to be off again, or the clip would never reach an end after the pause.
    s.loop = false;
    s.Play();
    frames(2);  // 0.04 of 0.1 s played
    s.Pause();
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(s.is_paused());
    // 0.4 s is far more than the 0.06 s left, so a pause that let the clip run on would show here.
    // After UnPause two frames reach 0.08 s and a third ends it.
    frames(20);
    s.UnPause();
    EXPECT_TRUE(s.is_playing());
    frames(2);
    EXPECT_TRUE(s.is_playing());
    frames(1);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, OneShotsAreRecordedAndLeaveThePlayingState) {
    AudioSource& s = source();
    // A one-shot on an idle source does not make it count as playing, even though its clip lasts 2
    // s.
    s.PlayOneShot(clip("coin", 2));
    EXPECT_FALSE(s.is_playing());
    s.Play();
    s.PlayOneShot(clip("coin", 2));
    frames(5);  // horn (0.1 s) is over, the one-shot's 2 s do not count
    EXPECT_FALSE(s.is_playing());
    s.PlayOneShot(nullptr);  // nothing to play, nothing recorded
    // The record keeps call order and mixes both kinds of start; a clip that is over stays in it.
    EXPECT_EQ(names(s.played()), (std::vector<std::string>{"coin (once)", "horn", "coin (once)"}));
}

TEST_F(AudioTest, TakePlayedGivesWhatWasNotSeenYet) {
    AudioSource& s = source();
    s.Play();
    s.PlayOneShot(clip("coin", 1));
    EXPECT_EQ(names(s.take_played()), (std::vector<std::string>{"horn", "coin (once)"}));
    EXPECT_TRUE(s.take_played().empty());
    // Gives the next start a time of its own, 0.02, which the check on the fresh record relies on.
    frames(1);
    s.Play();
    auto fresh = s.take_played();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_NEAR(fresh[0].time, 0.02, 1e-9);
    // Taking only moves the mark of what was seen; the full record still holds all three starts.
    EXPECT_EQ(s.played().size(), 3u);
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenFirstEnabledAndActive) {
    auto jingle = clip("jingle", 2.5);
    // The component is added before its clip and flag are set, so the sources are made inside a
    // batch: nothing may play until end_batch, when the fields are in place.
    auto make = [&](GameObject& o, bool enabled) -> AudioSource& {
        AudioSource& s = o.add_component<AudioSource>();
        s.set_enabled(enabled);
        s.clip = jingle;
        s.playOnAwake = true;
        return s;
    };
    // Built in a batch, as a scene load does: plays when the batch ends.
    engine.begin_batch();
    GameObject& loaded = object("Loaded");
    AudioSource& a = make(loaded, true);
    GameObject& hidden = object("Hidden");
    hidden.set_active(false);
    AudioSource& b = make(hidden, true);
    GameObject& off = object("Off");
    AudioSource& c = make(off, false);
    EXPECT_TRUE(a.played().empty());
    engine.end_batch();

    EXPECT_TRUE(a.is_playing());
    EXPECT_EQ(names(a.played()), (std::vector<std::string>{"jingle"}));
    EXPECT_TRUE(b.played().empty());
    EXPECT_TRUE(c.played().empty());

    // Each source that was held back plays at the moment its own obstacle goes: the inactive
    // object for one, the disabled component for the other.
    hidden.set_active(true);
    EXPECT_TRUE(b.is_playing());
    c.set_enabled(true);
    EXPECT_TRUE(c.is_playing());

    // Deactivating stops it; coming back does not play again.
    hidden.set_active(false);
    EXPECT_FALSE(b.is_playing());
    hidden.set_active(true);
    EXPECT_FALSE(b.is_playing());
    // The single entry proves that reactivation did not start the clip again, not merely that it
    // is silent now.
    EXPECT_EQ(b.played().size(), 1u);
}

TEST_F(AudioTest, DisabledSourceRefusesToPlayDisablingStops) {
    AudioSource& s = source();
    s.Play();
    s.set_enabled(false);
    EXPECT_FALSE(s.is_playing());
    s.Play();
    s.PlayOneShot(clip("coin", 1));
    EXPECT_FALSE(s.is_playing());
    // Only the Play made while enabled is on record. Neither refused call adds an entry, and
    // disabling does not erase the earlier one.
    EXPECT_EQ(s.played().size(), 1u);
    EXPECT_TRUE(engine.log().contains("Play refused, audio source disabled or inactive: Speaker"));
    s.set_enabled(true);
    EXPECT_FALSE(s.is_playing());  // not resumed
}

TEST_F(AudioTest, SceneFieldsAndOperationsByName) {
    AudioSource& s = object("Radio").add_component<AudioSource>();
    set_field(s, "AudioSource", "clip", R"({ "asset": "jingle", "length": 2.5 })");
    // Out-of-range values are accepted and clamped rather than rejected: 1.5 becomes 1 for the
    // volume and -1 becomes 0 for the blend.
    set_field(s, "AudioSource", "volume", "1.5");
    set_field(s, "AudioSource", "spatialBlend", "-1");
    ASSERT_TRUE(s.clip);
    EXPECT_EQ(s.clip, engine.service<Assets>().find<AudioClip>("jingle"));
    EXPECT_DOUBLE_EQ(s.clip->length, 2.5);
    EXPECT_FLOAT_EQ(s.volume(), 1);
    EXPECT_FLOAT_EQ(s.spatial_blend(), 0);

    const TypeInfo* t = type_registry().find("AudioSource");
    t->op("Play", 0)->invoke(s, {});
    EXPECT_EQ(get_field(s, "AudioSource", "isPlaying"), json(true));
    // A script passes a one-shot's clip as a name. The span only points at this local value, so it
    // has to live until invoke returns.
    Value name = std::string("beep");
    t->op("PlayOneShot", 1)->invoke(s, std::span<const Value>(&name, 1));
    EXPECT_EQ(names(s.played()), (std::vector<std::string>{"jingle", "beep (once)"}));
    // Playing an unknown name made the asset, with a length of 1 s since none was given.
    EXPECT_DOUBLE_EQ(engine.service<Assets>().find<AudioClip>("beep")->length, 1.0);
    t->op("Stop", 0)->invoke(s, {});
    EXPECT_EQ(get_field(s, "AudioSource", "isPlaying"), json(false));
    // isPlaying can be read by name but not written; the attempt is a FieldError, not a silent
    // no-op.
    EXPECT_THROW(set_field(s, "AudioSource", "isPlaying", "true"), FieldError);
}

}  // namespace
}  // namespace hp::test
