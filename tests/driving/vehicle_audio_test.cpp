// The truck's sounds: the engine loop and its pitch, silence in the garage,
// the gear-shift source, the crash sound.

#include <gtest/gtest.h>

#include <string>

#include "driving/vehicle_audio2017.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/collider.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

// Checks the truck's sound component in loaded scenes: the engine loop's pitch, its silence in
// garages, the gear-shift clip and the crash sound. The accessors look the component up on every
// call, so a test that loads several scenes in a loop reads the truck of the current one. A scene
// must be loaded before they are used, and changed settings or scripted contacts are given a frame
// to take effect before the sources are read.
class AudioTest : public YardTest {
  protected:
    VehicleAudio2017& audio() { return component<VehicleAudio2017>("TruckRig/Truck"); }
    AudioSource& engine_source() { return *audio().audioSource; }
};

TEST_F(AudioTest, EngineLoopPlaysWithThePitchOfTheRevs) {
    load_yard();
    AudioSource& src = engine_source();
    EXPECT_EQ(&src, object("TruckRig/Truck").get_components<AudioSource>().front());
    EXPECT_TRUE(src.is_playing());
    EXPECT_TRUE(src.loop);
    EXPECT_EQ(src.clip, audio().EngineSound);
    EXPECT_NEAR(src.pitch, 0.4343f, 1e-3f);  // at rest, next to no revs

    hold_throttle(1);
    float highest = 0;
    // The peak is kept because the pitch follows the revs, which drop at a gear shift, so the
    // value at the end of the run could be low.
    for (int i = 0; i < 250; ++i) {
        frames(1);
        highest = std::max(highest, src.pitch);
        EXPECT_LE(src.pitch, 1.7f + 1e-5f);
    }
    EXPECT_GT(highest, 1.5f);  // the top of a gear band sounds near PitchMax
}

TEST_F(AudioTest, PitchIsCappedAtPitchMaxAndScaled) {
    struct Case {
        float min, max, multiplier, at_rest;
    };
    // At rest the pitch sits near PitchMin, limited by PitchMax and scaled by the multiplier: 0.5
    // x 2 gives 1, a minimum of 2 is held at 1.5, and 0.4343 x 0.5 gives 0.21715.
    for (const Case c :
         {Case{0.5f, 2, 2, 1}, Case{2, 1.5f, 1, 1.5f}, Case{0.4343f, 1.7f, 0.5f, 0.21715f}}) {
        load_yard();
        audio().PitchMin = c.min;
        audio().PitchMax = c.max;
        audio().pitchMultiplier = c.multiplier;
        frames(1);
        EXPECT_NEAR(engine_source().pitch, c.at_rest, 1e-3f) << c.min << " " << c.max;
    }
}

TEST_F(AudioTest, EngineIsSilentInTheGarage) {
    struct Case {
        const char* scene;
        const char* overrides;
        bool silent;
    };
    // The configured name only has to occur within the scene's name: TruckGarage2 counts as a
    // garage, Garag does not. The Workshop case changes that name through an override. A silent
    // truck also has its sound component disabled.
    for (const Case c :
         {Case{"Garage", "{}", true}, Case{"TruckGarage2", "{}", true},
          Case{"Workshop", R"({"Truck:VehicleAudio2017.garageSceneName": "Workshop"})", true},
          Case{"Garag", "{}", false}, Case{"Yard2", "{}", false}}) {
        load_truck_scene(c.scene, c.overrides);
        EXPECT_EQ(engine_source().is_playing(), !c.silent) << c.scene;
        EXPECT_EQ(audio().enabled(), !c.silent) << c.scene;
    }
}

TEST_F(AudioTest, GearSourceIsAddedAndPlaysTheShiftClip) {
    load_yard();
    AudioSource& gear = *audio().gearSource;
    EXPECT_NE(&gear, &engine_source());
    // The engine loop uses the first source on the truck and the gear source is the last, so the
    // shift clip can play without cutting the loop.
    EXPECT_EQ(&gear, object("TruckRig/Truck").get_components<AudioSource>().back());
    EXPECT_FALSE(gear.loop);
    EXPECT_FALSE(gear.playOnAwake);
    EXPECT_FALSE(gear.is_playing());
    EXPECT_EQ(gear.spatial_blend(), 0);
    EXPECT_EQ(gear.volume(), audio().gearVolume);

    audio().ChangeGear();
    EXPECT_TRUE(gear.is_playing());
    ASSERT_EQ(gear.played().size(), 1u);
    EXPECT_EQ(gear.played().back().clip, "truck_gear_shift");
}

TEST_F(AudioTest, HardContactsPlayTheCrashOnce) {
    load_yard();
    Collider& hull = *object("TruckRig/Truck").get_component<Collider>();
    Collider& wall = *object("Walls/North").get_component<Collider>();
    AudioSource& crash = component<AudioSource>("TruckRig/Truck/Crash");
    // The contact is scripted with a chosen velocity instead of driving into the wall, which
    // allows exact values on either side of the threshold. The frame afterwards delivers it.
    auto hit = [&](float speed) {
        engine.contacts().script_contact(hull, wall, {0, 0, speed});
        frames(1);
    };

    hit(10);  // not above crashVelocity
    EXPECT_FALSE(crash.is_playing());
    hit(10.5f);
    EXPECT_TRUE(crash.is_playing());
    hit(25);  // while it plays, no restart
    EXPECT_EQ(crash.played().size(), 1u);
    seconds(1.5);  // the clip (1.2 s) ends
    EXPECT_FALSE(crash.is_playing());
    hit(-12);  // any direction
    EXPECT_EQ(crash.played().size(), 2u);
}

}  // namespace
}  // namespace hp::test
