// The layout checks and drag areas: a drag area drawn under buttons is
// intended (the buttons take their presses, nothing is reported); one drawn
// over a button covers it, and a plain trigger under a button still overlaps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_check.hpp"
#include "platform/engine/ui_events.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace {

GameObject& widget(Engine& e, std::string name, Rect rect) {
    GameObject& o = e.create_object(std::move(name));
    o.add_component<RectTransform>().rect = rect;
    return o;
}

EventTrigger& area(Engine& e, bool drag) {
    EventTrigger& t = widget(e, "Area", {0, 0, 1280, 720}).add_component<EventTrigger>();
    t.dragArea = drag;
    return t;
}

Button& button(Engine& e) {
    return widget(e, "Button", {100, 100, 200, 60}).add_component<Button>();
}

TEST(UiCheck, OnlyADragAreaUnderTheButtonsIsIntended) {
    struct Case {
        const char* what;
        bool drag, area_first;
        std::size_t layout, unreachable;
    };
    // A covered button is not reached, so then only the area is laid out.
    const std::vector<Case> cases = {
        {"a drag area under a button", true, true, 0, 0},
        {"a plain trigger under a button", false, true, 1, 0},
        {"a drag area over a button", true, false, 0, 1},
    };
    for (const Case& c : cases) {
        Engine e;
        if (c.area_first) {
            area(e, c.drag);
            button(e);
        } else {
            button(e);
            area(e, c.drag);
        }
        EXPECT_EQ(layout_problems(e).size(), c.layout) << c.what;
        EXPECT_EQ(unreachable_buttons(e).size(), c.unreachable) << c.what;
    }
}

TEST(UiCheck, APressOnAButtonOverADragAreaGoesToTheButtonAlone) {
    Engine e;
    EventTrigger& drag = area(e, true);
    Button& b = button(e);
    int clicks = 0, downs = 0;
    b.onClick.add("count", [&] { ++clicks; });
    drag.onPointerDown.add("count", [&] { ++downs; });
    Input& in = e.service<Input>();
    for (Vec2 p : {Vec2{200, 130}, Vec2{700, 500}}) {
        in.pointer_down(p);
        e.frame(0.02);
        in.pointer_up(p);
        e.frame(0.02);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace hp::test
