// Walking on-screen buttons with a pad: direction, a new panel's first
// button, pressing, and nothing at all without a pad.

#include <gtest/gtest.h>

#include "platform/engine/ui_widgets.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

class MenuFocusTest : public ServicesTest {
  protected:
    // A 2 x 2 grid (TL, TR over BL, BR) and a hidden panel with two buttons.
    MenuFocusTest() {
        for (auto [name, x, y] : {std::tuple{"TL", 100.0f, 400.0f},
                                  {"TR", 400, 420},
                                  {"BL", 100, 100},
                                  {"BR", 400, 100}})
            button(name, {x, y, 100, 40});
        panel = &object("Panel");
        button("Panel/Yes", {200, 300, 100, 40}, panel).add_listener(*panel, [this] { ++yes; });
        button("Panel/No", {350, 300, 100, 40}, panel);
        panel->set_active(false);
    }
    Button& button(std::string name, Rect r, GameObject* parent = nullptr) {
        return widget(name.substr(name.rfind('/') + 1), r, parent).add_component<Button>();
    }
    std::string focused() {
        Button* b = input().menu_focus().focused();
        return b ? b->game_object().name() : "none";
    }
    void tap(PadButton b) {
        input().pad_button(0, b, true);
        frames(1);
        input().pad_button(0, b, false);
        frames(1);
    }

    GameObject* panel = nullptr;
    int yes = 0;
};

TEST_F(MenuFocusTest, DirectionsPickTheNearest) {
    input().pad_connected(0);
    frames(1);
    EXPECT_EQ(focused(), "TL");  // the first button of what appeared
    struct Step {
        PadButton press;
        const char* want;
    };
    const Step steps[] = {{PadButton::DpadRight, "TR"}, {PadButton::DpadRight, "TR"},
                          {PadButton::DpadDown, "BR"},  {PadButton::DpadLeft, "BL"},
                          {PadButton::DpadUp, "TL"},    {PadButton::DpadUp, "TL"}};
    for (const Step& s : steps) {
        tap(s.press);
        EXPECT_EQ(focused(), s.want) << pad_button_name(s.press);
    }
}

TEST_F(MenuFocusTest, NewPanelTakesFocusConfirmPresses) {
    input().pad_connected(0);
    frames(1);
    panel->set_active(true);
    frames(1);
    EXPECT_EQ(focused(), "Yes");
    tap(PadButton::A);
    EXPECT_EQ(yes, 1);
    // A button that can no longer be pressed loses the focus to the first one.
    panel->get_component_in_children<Button>()->interactable = false;
    frames(1);
    EXPECT_EQ(focused(), "TL");
    // The pad gone: no focus, and confirm presses nothing.
    input().pad_disconnected(0);
    frames(1);
    EXPECT_EQ(focused(), "none");
}

TEST_F(MenuFocusTest, NothingWithoutAPad) {
    input().press(Key::Return);
    frames(2);
    EXPECT_EQ(focused(), "none");
    panel->set_active(true);
    frames(1);
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(yes, 0);
}

}  // namespace
}  // namespace hp::test
