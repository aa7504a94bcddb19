// The desktop's stand-in for the phone's tilt: keys tilt it gradually, the
// pad's right stick directly; the engine is told gravity leaning that way,
// and only when it changed.
#include "frontend/tilt_stand_in.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace hp::frontend {
namespace {

// Builds SDL events by hand and feeds them to a TiltStandIn, so the tilt is checked without a
// window or a device. Events go in through see, which changes what is held. Then step advances the
// angle by the given seconds and puts a Tilt entry in the InputFeed when there is something new to
// tell. One test follows the angle and the acceleration through a running sequence, the other
// counts the feed's entries.
SDL_Event key(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    return e;
}
SDL_Event axis(SDL_GameControllerAxis a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = v;
    return e;
}

// Empties the feed after reading it, so each call returns only the tilts told since the last one.
std::vector<Vec3> told(InputFeed& feed) {
    std::vector<Vec3> out;
    for (const auto& entry : feed.entries())
        if (const auto* t = std::get_if<InputFeed::Tilt>(&entry)) out.push_back(t->acceleration);
    feed.clear();
    return out;
}

TEST(TiltStandIn, KeysTiltGraduallyAndTheStickAtOnce) {
    struct Step {
        const char* what;
        std::vector<SDL_Event> events;
        double seconds;  // then stepped by this
        float degrees;
    };
    // The rows share one tilt, so each starts at the angle the row before left and their order
    // matters. Keys move it 90 degrees a second: 0.25 s gives 22.5, and 0.125 s after release 45
    // has fallen to 33.75.
    const Step steps[] = {
        {"level at first", {}, 0.1, 0},
        {"X held a quarter second", {key(SDL_SCANCODE_X, true)}, 0.25, 22.5f},
        {"X held long: at the limit", {}, 1.0, 45},
        {"let go: back towards level", {key(SDL_SCANCODE_X, false)}, 0.125, 33.75f},
        {"Z held: past level to the left", {key(SDL_SCANCODE_Z, true)}, 0.5, -11.25f},
        {"both held: back to level", {key(SDL_SCANCODE_X, true)}, 1.0, 0},
        {"both let go", {key(SDL_SCANCODE_X, false), key(SDL_SCANCODE_Z, false)}, 0.1, 0},
        // (0.6 - 0.2) / 0.8 of the stick's travel past its dead zone.
        {"right stick 60 % right", {axis(SDL_CONTROLLER_AXIS_RIGHTX, 19660)}, 0, 22.5f},
        {"and X held: they add up to the limit", {key(SDL_SCANCODE_X, true)}, 0.5, 45},
        {"X let go, stick in its dead zone",
         {key(SDL_SCANCODE_X, false), axis(SDL_CONTROLLER_AXIS_RIGHTX, 5000)},
         1.0,
         0},
        {"the left stick and other keys are not tilt",
         {axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767),
          key(SDL_SCANCODE_RIGHT, true)},
         0.1,
         0},
        {"right stick fully left", {axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768)}, 0, -45},
    };
    TiltStandIn tilt;
    InputFeed feed;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (const SDL_Event& e : s.events) tilt.see(e);
        tilt.step(s.seconds, feed);
        EXPECT_NEAR(tilt.degrees(), s.degrees, 1e-3);
        // At 22.5 degrees this expects about x = 3.75 and y = -9.06; held level it is x = 0, y =
        // -9.81.
        const float r = s.degrees * kDeg2Rad;
        const Vec3 a = tilt.acceleration();
        EXPECT_NEAR(a.x, 9.81f * std::sin(r), 1e-3);
        EXPECT_NEAR(a.y, -9.81f * std::cos(r), 1e-3);
        EXPECT_EQ(a.z, 0);
        feed.clear();
    }
}

TEST(TiltStandIn, TellsTheEngineOnlyWhatChanged) {
    TiltStandIn tilt;
    InputFeed feed;
    tilt.step(0.02, feed);
    std::vector<Vec3> first = told(feed);
    ASSERT_EQ(first.size(), 1u) << "the first step tells the phone held level";
    EXPECT_EQ(first[0], (Vec3{0, -9.81f, 0}));
    tilt.step(0.02, feed);
    EXPECT_TRUE(told(feed).empty()) << "nothing moved";

    tilt.see(key(SDL_SCANCODE_X, true));
    // One 0.02 s step is 1.8 degrees, already enough of a change to be told.
    tilt.step(0.02, feed);
    std::vector<Vec3> tilted = told(feed);
    ASSERT_EQ(tilted.size(), 1u);
    EXPECT_GT(tilted[0].x, 0) << "tilted to the right reads to the right";
    // A release counts as a tilt event too, while a key that plays no part in tilting returns
    // false.
    EXPECT_TRUE(tilt.see(key(SDL_SCANCODE_X, false)));
    EXPECT_FALSE(tilt.see(key(SDL_SCANCODE_SPACE, true)));
}

}  // namespace
}  // namespace hp::frontend
