// SDL's game controller events, made by hand, reaching the engine's pad
// input through the input feed, and through it the driving axes and actions.
#include "frontend/pad_bridge.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/input_feed.hpp"

namespace hp::frontend {
namespace {

SDL_Event button(SDL_JoystickID id, Uint8 b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = id;
    e.cbutton.button = b;
    return e;
}

// A Sint16 reaches one step further down than up, -32768 against 32767, so a full push to the left
// is the edge case for scaling to -1.
SDL_Event axis(SDL_JoystickID id, Uint8 a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = id;
    e.caxis.axis = a;
    e.caxis.value = v;
    return e;
}

TEST(PadBridge, ControllerEventsReachTheDrivingInput) {
    Engine engine;
    Input& input = engine.service<Input>();
    InputFeed feed;
    PadBridge bridge;
    EXPECT_TRUE(bridge.handle(axis(3, SDL_CONTROLLER_AXIS_LEFTX, -32768), feed));
    EXPECT_TRUE(bridge.handle(axis(3, SDL_CONTROLLER_AXIS_LEFTY, -32767), feed));  // up
    EXPECT_TRUE(bridge.handle(axis(3, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), feed));
    EXPECT_TRUE(bridge.handle(button(3, SDL_CONTROLLER_BUTTON_X, true), feed));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(bridge.handle(key, feed));
    apply_feed(engine, feed);
    engine.frame(0.02);
    EXPECT_TRUE(input.pad_present());
    EXPECT_LT(input.get_axis("Horizontal"), -0.7f);  // the stick is pushed diagonally
    EXPECT_GT(input.get_pad_axis(PadAxis::LeftY), 0.7f);
    EXPECT_FLOAT_EQ(input.get_axis("Vertical"), 1);
    EXPECT_TRUE(input.get_action_down(Action::HandBrake));

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 3;
    EXPECT_TRUE(bridge.handle(removed, feed));
    apply_feed(engine, feed);
    engine.frame(0.02);
    EXPECT_FALSE(input.pad_present());
    EXPECT_TRUE(input.get_action_up(Action::HandBrake));
    EXPECT_FLOAT_EQ(input.get_axis("Vertical"), 0);
}

// A controller plugged in before the window is opened once, however it is
// announced, and closed with the bridge, which also shuts down the subsystem
// it brought up.
TEST(PadBridge, APluggedPadIsOpenedOnceAndClosedAtTheEnd) {
    // The test's own hold on the subsystem keeps it up after the bridge, so
    // that a reference the bridge left open would still be seen.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    Engine engine;
    Input& input = engine.service<Input>();
    InputFeed feed;
    {
        PadBridge bridge;
        ASSERT_TRUE(bridge.start());
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = index;
        EXPECT_TRUE(bridge.handle(added, feed));
        EXPECT_TRUE(bridge.handle(added, feed));  // told twice: still one pad
        apply_feed(engine, feed);
        engine.frame(0.02);
        EXPECT_TRUE(input.pad_present());
        EXPECT_NE(SDL_GameControllerFromInstanceID(id), nullptr);
    }
    EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr) << "a reference was left open";
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "the bridge left the subsystem up";
}

}  // namespace
}  // namespace hp::frontend
