// Game controllers: dead zones, several pads, edges, the driving axes and the
// actions they share with the keyboard.

#include <gtest/gtest.h>

#include "platform/engine/gamepad.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

class GamepadTest : public ServicesTest {
  protected:
    void SetUp() override { input().pad_connected(1); }
};

TEST(PadDeadZone, SticksRadialTriggersStretched) {
    struct Case {
        PadAxis axis;
        float x, y, trigger;
        float want;
    };
    const float half = (0.6f - kStickDeadZone) / (1 - kStickDeadZone);
    const Case cases[] = {
        {PadAxis::LeftX, 0.15f, 0, 0, 0},            // inside the dead zone
        {PadAxis::LeftX, 0.15f, 0.15f, 0, 0.0107f},  // diagonal: out of it together
        {PadAxis::LeftX, 0.6f, 0, 0, half},
        {PadAxis::LeftX, -1, 0, 0, -1},
        {PadAxis::LeftY, 0, 1, 0, 1},
        {PadAxis::RightTrigger, 0, 0, 0.05f, 0},
        {PadAxis::RightTrigger, 0, 0, 1, 1},
        {PadAxis::RightTrigger, 0, 0, 0.55f, 0.5f},
    };
    for (const Case& c : cases) {
        PadState s;
        s.axes[static_cast<std::size_t>(PadAxis::LeftX)] = c.x;
        s.axes[static_cast<std::size_t>(PadAxis::LeftY)] = c.y;
        s.axes[static_cast<std::size_t>(PadAxis::RightTrigger)] = c.trigger;
        EXPECT_NEAR(s.value(c.axis), c.want, 1e-3)
            << pad_axis_name(c.axis) << " " << c.x << "," << c.y << "," << c.trigger;
    }
}

TEST_F(GamepadTest, ButtonEdgesAndDisconnect) {
    input().pad_button(1, PadButton::A, true);
    EXPECT_FALSE(input().get_pad_button(PadButton::A));  // not before the frame
    frames(1);
    EXPECT_TRUE(input().get_pad_button_down(PadButton::A));
    EXPECT_TRUE(input().get_pad_button(PadButton::A));
    frames(1);
    EXPECT_FALSE(input().get_pad_button_down(PadButton::A));
    EXPECT_TRUE(input().get_pad_button(PadButton::A));
    // A second pad holds the same button: letting go of one keeps it held.
    input().pad_connected(2);
    input().pad_button(2, PadButton::A, true);
    input().pad_button(1, PadButton::A, false);
    frames(1);
    EXPECT_TRUE(input().get_pad_button(PadButton::A));
    EXPECT_FALSE(input().get_pad_button_up(PadButton::A));
    input().pad_disconnected(2);
    frames(1);
    EXPECT_TRUE(input().get_pad_button_up(PadButton::A));
    EXPECT_EQ(input().pad_count(), 1);
    // Press and release together: both edges in one frame.
    input().pad_button(1, PadButton::B, true);
    input().pad_button(1, PadButton::B, false);
    frames(1);
    EXPECT_TRUE(input().get_pad_button_down(PadButton::B));
    EXPECT_TRUE(input().get_pad_button_up(PadButton::B));
    EXPECT_FALSE(input().get_pad_button(PadButton::B));
    // Reports for a pad that never connected are ignored.
    input().pad_button(7, PadButton::X, true);
    frames(1);
    EXPECT_FALSE(input().get_pad_button(PadButton::X));
}

TEST_F(GamepadTest, StickAndTriggersFeedTheAxes) {
    input().pad_axis(1, PadAxis::LeftX, -1);
    input().pad_axis(1, PadAxis::RightTrigger, 1);
    frames(1);
    EXPECT_FLOAT_EQ(input().get_axis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(input().get_axis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input().get_axis_raw("Horizontal"), -1);
    // The brake trigger pulled further than the throttle: backwards.
    input().pad_axis(1, PadAxis::LeftTrigger, 1);
    input().pad_axis(1, PadAxis::RightTrigger, 0);
    input().pad_axis(1, PadAxis::LeftX, 0.1f);  // back inside the dead zone
    frames(1);
    EXPECT_FLOAT_EQ(input().get_axis("Vertical"), -1);
    EXPECT_FLOAT_EQ(input().get_axis("Horizontal"), 0);
    // A key held against a half-pushed stick: the further one wins.
    input().pad_axis(1, PadAxis::LeftX, 0.6f);
    input().press(Key::Left);
    frames(1);
    EXPECT_NEAR(input().get_axis("Horizontal"), 0.5f, 1e-4);  // the key's axis is still at 0.06
    frames(20);
    EXPECT_NEAR(input().get_axis("Horizontal"), -1, 1e-4);
    EXPECT_FLOAT_EQ(input().get_axis_raw("Horizontal"), -1);
}

TEST_F(GamepadTest, ActionsReadKeysButtonsAxes) {
    input().pad_button(1, PadButton::X, true);
    frames(1);
    EXPECT_TRUE(input().get_action_down(Action::HandBrake));
    EXPECT_TRUE(input().get_action(Action::HandBrake));
    input().pad_button(1, PadButton::X, false);
    input().press(Key::Space);  // the keyboard's hand brake takes over
    frames(1);
    EXPECT_TRUE(input().get_action(Action::HandBrake));
    EXPECT_TRUE(input().get_action_up(Action::HandBrake));
    EXPECT_TRUE(input().get_action_down(Action::HandBrake));
    // A trigger is pressed from half way.
    input().pad_axis(1, PadAxis::RightTrigger, 0.4f);
    frames(1);
    EXPECT_FALSE(input().get_action(Action::Throttle));
    EXPECT_NEAR(input().action_value(Action::Throttle), 0.333f, 1e-3);
    input().pad_axis(1, PadAxis::RightTrigger, 0.9f);
    frames(1);
    EXPECT_TRUE(input().get_action_down(Action::Throttle));
    frames(1);
    EXPECT_FALSE(input().get_action_down(Action::Throttle));
    input().pad_axis(1, PadAxis::RightTrigger, 0);
    frames(1);
    EXPECT_TRUE(input().get_action_up(Action::Throttle));
}

TEST_F(GamepadTest, RebindingMovesAxisKeys) {
    Bindings b = Bindings::defaults();
    b.set(Action::SteerRight, {Control::key(Key::L)});
    input().set_bindings(b);
    input().press(Key::D);
    frames(1);
    EXPECT_FLOAT_EQ(input().get_axis_raw("Horizontal"), 0);
    input().press(Key::L);
    frames(1);
    EXPECT_FLOAT_EQ(input().get_axis_raw("Horizontal"), 1);
    EXPECT_TRUE(input().get_action_down(Action::SteerRight));
}

}  // namespace
}  // namespace hp::test
