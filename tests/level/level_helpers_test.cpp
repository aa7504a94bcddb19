// The delayed placements and the small level helpers: the 2-second delays
// from the start (also a start switched on later), the independent random
// picks, the "hedefs" hand-over, the signal sound, the mirror search and the
// camera distance.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "helpers_fixture.hpp"
#include "level/dikiz.hpp"
#include "level/geciktirpark.hpp"
#include "level/kameraacisi.hpp"
#include "level/sinyal.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/transform.hpp"
#include "platform/vehicles/vehicle_camera.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

// Shared helper for the delayed placement tests. Their scenes hold two spots, and placed() works
// out from positions alone which vehicle was put on which spot.
class PlacementTest : public HelpersTest {
  protected:
    // The car that was placed, by name, and the spot it stands on (-1 when none is).
    std::pair<std::string, int> placed() {
        // The first name found decides, so with both cars in the scene only RedCar would be
        // reported.
        for (const char* name : {"RedCar", "BlueCar"})
            if (GameObject* car = at(name)) {
                const Vec3 p = car->transform().position();
                // Index 0 stands for SpotA and 1 for SpotB. Both must be in the scene, since the
                // result of at() is dereferenced as soon as a car is found.
                for (int i = 0; i < 2; ++i)
                    if (distance(p, at(i == 0 ? "SpotA" : "SpotB")->transform().position()) < 1e-4f)
                        return {name, i};
                return {name, -1};
            }
        return {"", -1};
    }
};

// The spots differ in heading too: a yaw of 90 faces +x, and -45 lies halfway between -x and +z.
// The checks on forward() can therefore tell a copied rotation from a copied position.
constexpr const char* kSpots = R"(
  { "name": "SpotA", "position": [10, 0, 0], "rotation": [0, 90, 0] },
  { "name": "SpotB", "position": [-10, 0, 5], "rotation": [0, -45, 0] })";

TEST_F(PlacementTest, DelayedVehicleAtTwoSecondsWithOwnPicks) {
    const std::string spawner = std::string(kSpots) + R"(,
      { "name": "Spawner", "components": [ { "type": "gecikme",
          "Spawnyerler": [ { "ref": "SpotA" }, { "ref": "SpotB" } ],
          "Vehicle": [ { "prefab": "red_car" }, { "prefab": "blue_car" } ] } ] })";
    std::set<std::pair<std::string, int>> seen;
    // Fixed seeds make the runs repeatable. One draw used as the index for both picks could reach
    // only (red, A) and (blue, B); all four pairs in the set show that the picks are independent.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        engine.random().set_seed(seed);
        load(spawner);  // started at time 0.25
        // load() already ran the frame in which the delay starts. Seven more frames of 0.25 s make
        // 1.75 s, and the eighth completes the 2 s.
        frames(7);      // 2.0: not yet
        EXPECT_EQ(placed().first, "");
        frames(1);  // 2.25
        auto [car, spot] = placed();
        // Both must hold before going on: at(car) is dereferenced below, and a spot of -1 would be
        // read as SpotB.
        ASSERT_NE(car, "");
        ASSERT_NE(spot, -1);
        const char* spot_name = spot == 0 ? "SpotA" : "SpotB";
        EXPECT_LT(distance(at(car)->transform().forward(), at(spot_name)->transform().forward()),
                  1e-4f);
        // placed() stops at the first car, so this count is what shows that exactly one was made
        // and none is left from the previous seed.
        EXPECT_EQ(engine.find_all_with_tag("Car").size(), 1u);
        seen.insert({car, spot});
    }
    EXPECT_EQ(seen.size(), 4u);  // every vehicle at every spot
}

TEST_F(PlacementTest, OneSpawnPointAlwaysYieldsThatPoint) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        engine.random().set_seed(seed);
        // The spot pick can only be index 0 of the list, yet placed() answers 1, its own number
        // for SpotB. The vehicle is still drawn from two.
        load(std::string(kSpots) + R"(,
          { "name": "Spawner", "components": [ { "type": "gecikme",
              "Spawnyerler": [ { "ref": "SpotB" } ],
              "Vehicle": [ { "prefab": "red_car" }, { "prefab": "blue_car" } ] } ] },
          { "name": "Park", "components": [ { "type": "geciktirpark",
              "Spawnyerler": [ { "ref": "SpotB" } ], "Vehicle": { "ref": "Target" } } ] },
          { "name": "Target" })");
        seconds(2);
        EXPECT_EQ(placed().second, 1);
        EXPECT_LT(distance(at("Target")->transform().position(), Vec3{-10, 0, 5}), 1e-4f);
    }
}

TEST_F(PlacementTest, DelayedPlaceSwitchedOnLaterDelaysFromThen) {
    load(std::string(kSpots) + R"(,
      { "name": "Place", "active": false },
      { "name": "Target", "position": [0, 0, 50] },
      { "name": "Park", "components": [ { "type": "geciktirpark", "enabled": false,
          "Spawnyerler": [ { "ref": "SpotA" } ], "Vehicle": { "ref": "Target" },
          "parkyer": { "ref": "Place" } } ] })");
    // Longer than the delay: if it counted from the load, the place would already show here.
    seconds(5);
    EXPECT_FALSE(at("Place")->active_self());
    at("Park")->get_component<geciktirpark>()->set_enabled(true);  // between frames: starts at 5.25
    // The first of these frames runs the start, so only 1.75 s of the delay have passed after
    // eight; the ninth completes 2 s. After a load eight are enough, because load() ran the
    // starting frame.
    frames(8);                                                     // 7.0
    EXPECT_FALSE(at("Place")->active_self());
    EXPECT_EQ(at("Target")->transform().position(), (Vec3{0, 0, 50}));
    frames(1);  // 7.25
    EXPECT_TRUE(at("Place")->active_self());
    EXPECT_LT(distance(at("Target")->transform().position(), Vec3{10, 0, 0}), 1e-4f);
    EXPECT_LT(distance(at("Target")->transform().forward(), Vec3{1, 0, 0}), 1e-4f);
}

TEST_F(PlacementTest, EmptyListsPlaceNothingAndNameTheirObject) {
    load(std::string(kSpots) + R"(,
      { "name": "NoSpots", "components": [ { "type": "gecikme",
          "Vehicle": [ { "prefab": "red_car" } ] } ] },
      { "name": "NoVehicles", "components": [ { "type": "gecikme",
          "Spawnyerler": [ { "ref": "SpotA" } ] } ] },
      { "name": "Place", "active": false },
      { "name": "NoPark", "components": [ { "type": "geciktirpark",
          "parkyer": { "ref": "Place" } } ] })");
    // Past the 2 s delay, so no placement is still pending. The parkyer of NoPark must stay
    // hidden: an empty spot list stops that step as well as the move.
    seconds(3);
    EXPECT_TRUE(logged("gecikme on NoSpots: Spawnyerler is empty; nothing is placed"));
    EXPECT_TRUE(logged("gecikme on NoVehicles: Vehicle is empty; nothing is placed"));
    EXPECT_TRUE(logged("geciktirpark on NoPark: Spawnyerler is empty; nothing is placed"));
    EXPECT_EQ(placed().first, "");
    EXPECT_FALSE(at("Place")->active_self());
}

TEST_F(HelpersTest, HedefsRaisedElsewhereShowTargetInFirstFrame) {
    // The flag lives in the store, not in the scene, so it outlasts the first load and is still 1
    // when a scene with a sistem arrives.
    store().set_int(keys::kHedefs, 1);
    load(R"({ "name": "Empty" })");
    frames(4);
    EXPECT_EQ(store().get_int(keys::kHedefs), 1);  // no sistem here: the flag waits
    load(R"({ "name": "Target", "active": false },
            { "name": "System", "components": [ { "type": "sistem",
                "hedefyeri": { "ref": "Target" } } ] })");
    EXPECT_TRUE(at("Target")->active_self());
    EXPECT_EQ(store().get_int(keys::kHedefs), 0);
    EXPECT_EQ(store().unsaved_changes(), 0u);  // saved at once
    EXPECT_TRUE(logged("hedef olustu"));
    // Hiding the target and clearing the log undo the traces of the first reaction, so a second
    // one would be noticed.
    at("Target")->set_active(false);
    engine.log().clear();
    store().set_int(keys::kHedefs, 2);  // any other value does nothing
    frames(2);
    EXPECT_FALSE(at("Target")->active_self());
    EXPECT_FALSE(logged("hedef olustu"));
}

TEST_F(HelpersTest, KapatHidesItsObjectAndSinyalPlaysOnlyForOne) {
    load(R"({ "name": "Hint" },
            { "name": "Signal", "components": [
                { "type": "AudioSource", "clip": { "asset": "blinker" }, "loop": true },
                { "type": "sinyal", "ses": { "ref": "Signal" } },
                { "type": "kapat", "hedef": { "ref": "Hint" } } ] },
            { "name": "Unset", "components": [ { "type": "sinyal" } ] })");
    EXPECT_FALSE(at("Hint")->active_self());
    sinyal& s = *at("Signal")->get_component<sinyal>();
    AudioSource& sound = *at("Signal")->get_component<AudioSource>();
    // The order matters: 0 and 2 each follow a 1 and so must stop a playing sound, while -1 comes
    // in silence and must not start it.
    const std::pair<int, bool> table[] = {
        {1, true}, {0, false}, {1, true}, {2, false}, {-1, false}};
    for (auto [button, playing] : table) {
        s.CurrentScene(button);
        EXPECT_EQ(sound.is_playing(), playing) << button;
    }
    at("Unset")->get_component<sinyal>()->CurrentScene(1);  // no sound set: nothing
}

// The indicator lamps blink with the signal's sound: shown in the first half of each
// period of its play time, hidden in the second, and hidden whenever it is stopped.
TEST_F(HelpersTest, SignalLampsBlinkWhileTheSignalSoundPlays) {
    // One lamp starts shown and the other hidden, so the first check sees LampL being switched
    // off, not just left as loaded.
    load(R"({ "name": "LampL" }, { "name": "LampR", "active": false },
            { "name": "Signal", "components": [
                { "type": "AudioSource", "clip": { "asset": "blinker" }, "loop": true },
                { "type": "sinyal", "ses": { "ref": "Signal" } },
                { "type": "SignalLamps", "ses": { "ref": "Signal" }, "period": 0.8,
                  "lamps": [ { "ref": "LampL" }, { "ref": "LampR" } ] } ] })");
    auto lamps = [&] { return std::pair{at("LampL")->active_self(), at("LampR")->active_self()}; };
    EXPECT_EQ(lamps(), std::pair(false, false));  // stopped: both hidden from the first frame
    sinyal& s = *at("Signal")->get_component<sinyal>();
    s.CurrentScene(1);
    // Play time after each 0.1 s frame: 0.1 .. 1.2; lit below 0.4, from 0.8 to 1.2.
    std::string seen;
    for (int i = 0; i < 12; ++i) {
        frames(1, 0.1);
        seen += lamps().first ? '#' : '.';
        EXPECT_EQ(lamps().first, lamps().second) << i;
    }
    // Indexes 3, 7 and 11 are left out: their play times of 0.4, 0.8 and 1.2 s fall on a switch,
    // where float rounding may decide the side. Indexes 4 to 6 are 0.5 to 0.7 s, inside the dark
    // half.
    EXPECT_EQ(seen.substr(0, 3), "###");
    EXPECT_EQ(seen.substr(4, 3), "...");
    EXPECT_EQ(seen.substr(8, 3), "###");
    s.CurrentScene(0);
    frames(1, 0.1);
    EXPECT_EQ(lamps(), std::pair(false, false));
    // A sound resumed from about 1.2 s would now reach 1.3 s, which is 0.5 s into the second
    // period and dark, so lit lamps prove the restart.
    s.CurrentScene(1);  // from its beginning again: lit at once
    frames(1, 0.1);
    EXPECT_EQ(lamps(), std::pair(true, true));
}

TEST_F(HelpersTest, MirrorFoundFourSecondsInAndOnEachUpdate) {
    load(R"({ "name": "Mirror", "tag": "dikiz" },
            { "name": "Switch", "components": [ { "type": "dikiz" } ] })");
    dikiz& d = *at("Switch")->get_component<dikiz>();
    // The 4 s take sixteen frames after the load: these fourteen, one more without a result, and
    // the one that finds the mirror.
    frames(14);  // 3.75; the search began at the start, at 0.25
    d.kapat();   // unset: does nothing
    EXPECT_TRUE(at("Mirror")->active_self());
    EXPECT_FALSE(d.respawns);
    frames(1);  // 4.0
    EXPECT_FALSE(d.respawns);
    frames(1);  // 4.25
    ASSERT_EQ(d.respawns.get(), at("Mirror"));
    d.kapat();
    EXPECT_FALSE(at("Mirror")->active_self());
    d.ac();
    EXPECT_TRUE(at("Mirror")->active_self());

    // Without a tagged object the search finds nothing; guncelle searches again.
    load(R"({ "name": "Mirror" }, { "name": "Switch", "components": [ { "type": "dikiz" } ] })");
    dikiz& e = *at("Switch")->get_component<dikiz>();
    seconds(5);
    EXPECT_FALSE(e.respawns);
    e.ac();  // nothing to show
    // The tag is set after the first search has ended, so only the new search begun by guncelle
    // can find the object.
    at("Mirror")->set_tag("dikiz");
    e.guncelle();
    // The wait counts afresh from the call, and 3.75 s is one frame short of it.
    seconds(3.75);
    EXPECT_FALSE(e.respawns);
    frames(1);
    EXPECT_EQ(e.respawns.get(), at("Mirror"));
}

TEST_F(HelpersTest, CameraDistanceTakesSliderValueNextFrame) {
    load(R"({ "name": "Cam", "components": [ { "type": "Camera" },
                                             { "type": "VehicleCamera", "distance": 15 } ] },
            { "name": "Slider", "components": [ { "type": "kameraacisi" } ] })");
    VehicleCamera& cam = *at("Cam")->get_component<VehicleCamera>();
    kameraacisi& k = *at("Slider")->get_component<kameraacisi>();
    // The scene sets no kamera; the behaviour found the vehicle camera itself during the frame
    // that load() runs.
    EXPECT_EQ(k.kamera.get(), &cam);
    // The scene's 15 is overwritten though setvolume was never called, so a distance written in
    // the scene does not last beside this behaviour.
    EXPECT_EQ(cam.distance, 8);  // the code's default from the first frame
    k.setvolume(20);
    EXPECT_EQ(cam.distance, 8);
    frames(1);
    EXPECT_EQ(cam.distance, 20);

    load(R"({ "name": "Slider", "components": [ { "type": "kameraacisi" } ] })");
    // The value has to be accepted while kamera is null, and the following frames must skip the
    // write.
    at("Slider")->get_component<kameraacisi>()->setvolume(3);
    frames(2);  // no vehicle camera: nothing to set
    EXPECT_FALSE(at("Slider")->get_component<kameraacisi>()->kamera);
}

}  // namespace
}  // namespace hp::test
