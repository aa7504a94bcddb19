// The action bindings: defaults, clashes within a context, rebinding, text.

#include <gtest/gtest.h>

#include "platform/engine/input_actions.hpp"

namespace hp::test {
namespace {

TEST(Bindings, DefaultsAreTheOldKeysAndClashFree) {
    const Bindings b = Bindings::defaults();
    EXPECT_EQ(b.text(Action::Throttle), "W, Up, Pad.RightTrigger");
    EXPECT_EQ(b.text(Action::HandBrake), "Space, Pad.X");
    EXPECT_EQ(b.text(Action::Reverse), "R, Pad.Y");
    EXPECT_EQ(b.text(Action::Horn), "H, Pad.LeftStick");
    EXPECT_EQ(b.text(Action::Camera), "C, Pad.Back");
    EXPECT_EQ(b.text(Action::Pause), "Escape, Pad.Start");
    // Every action must have at least one control, and none of its controls may be used by another
    // action in the same context.
    for (const ActionInfo& a : all_actions()) {
        EXPECT_FALSE(b.controls(a.action).empty()) << a.name;
        for (Control c : b.controls(a.action))
            EXPECT_TRUE(b.clashes(a.action, c).empty()) << a.name << " " << control_name(c);
    }
}

TEST(Bindings, ClashesWithinAContextAndReplace) {
    Bindings b = Bindings::defaults();
    // Escape pauses a level and goes back in the menus: no clash.
    EXPECT_TRUE(b.clashes(Action::Back, Control::key(Key::Escape)).empty());
    // R on the horn clashes with reverse.
    const auto clash = b.clashes(Action::Horn, Control::key(Key::R));
    ASSERT_EQ(clash.size(), 1u);
    EXPECT_EQ(clash[0], Action::Reverse);
    // Rebinding takes R away from Reverse, which keeps only Pad.Y, and appends it to the horn's
    // controls without replacing them.
    b.rebind(Action::Horn, Control::key(Key::R));
    EXPECT_EQ(b.text(Action::Horn), "H, Pad.LeftStick, R");
    EXPECT_EQ(b.text(Action::Reverse), "Pad.Y");
    b.remove(Action::Horn, Control::key(Key::H));
    // Adding a control the action already has leaves the list as it is, so R is not listed twice.
    b.add(Action::Horn, Control::key(Key::R));  // already there
    EXPECT_EQ(b.text(Action::Horn), "Pad.LeftStick, R");
    // The developer keys are named for the warning.
    EXPECT_EQ(developer_key_use(Control::key(Key::H)), "developer key: erase the save");
    EXPECT_TRUE(developer_key_use(Control::key(Key::R)).empty());
}

TEST(Bindings, TextRoundTripsBadNamesRefused) {
    Bindings b = Bindings::defaults();
    // Spaces around the names are dropped on reading, and the text is written back with a comma
    // and one space.
    ASSERT_TRUE(b.parse(Action::SteerLeft, "J,Pad.LeftStickLeft , Pad.DpadLeft"));
    EXPECT_EQ(b.text(Action::SteerLeft), "J, Pad.LeftStickLeft, Pad.DpadLeft");
    // K is a valid name but Pad.Nothing is not, and one bad name refuses the whole text. The
    // earlier bindings stay, with no K among them.
    EXPECT_FALSE(b.parse(Action::SteerLeft, "K, Pad.Nothing"));
    EXPECT_EQ(b.text(Action::SteerLeft), "J, Pad.LeftStickLeft, Pad.DpadLeft");
    // Empty text is accepted and leaves the action without controls, unlike a bad name, which
    // changes nothing.
    ASSERT_TRUE(b.parse(Action::Camera, ""));  // unbound
    EXPECT_TRUE(b.controls(Action::Camera).empty());
    for (std::string_view name : {"Space", "Pad.A", "Pad.RightStickUp", "Pad.LeftTrigger"})
        EXPECT_EQ(control_name(*parse_control(name)), name);
    // The prefix alone names no control, so the result is empty.
    EXPECT_FALSE(parse_control("Pad.").has_value());
    EXPECT_EQ(parse_action("HandBrake"), Action::HandBrake);
    EXPECT_FALSE(parse_action("Nitro").has_value());
}

}  // namespace
}  // namespace hp::test
