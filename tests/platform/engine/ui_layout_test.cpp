// Widget layout: stated rectangles stay where they are, anchored ones follow
// their parent's rectangle and the screen; pointer routing hits them where
// they are drawn.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/app.hpp"
#include "platform/engine/ui_pointer.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// Checks the rectangle arithmetic of anchors on its own, then the same rules on widgets in an
// engine. Rectangles are x, y, width and height with y growing upwards. The engine tests write
// fields as JSON and compare up to three views of one widget: its screen rectangle, its "rect"
// field and the hit test. They run no frames, so a new screen size or field value has to show at
// the very next read.
TEST(RectAnchors, PlaceInTheParentsRectangle) {
    // Spans x 100 to 500 and y 50 to 250. The origin is not zero, so a placement that ignored it
    // would fail.
    const Rect parent{100, 50, 400, 200};
    struct Case {
        const char* what;
        RectAnchors anchors;
        Rect expected;
    };
    // The values are anchorMin, anchorMax, pivot, the pivot's offset from the anchors, and the
    // size added to the anchored span. Upper right: the anchor 500,250 moved by -10,-5 puts the
    // pivot at 490,245, and taking off 80 x 30 gives 410,215. Stretched inside: 400 - 20 is 380
    // wide, centred on 300, so x is 110.
    const std::vector<Case> cases = {
        {"defaults: 100 x 100 at the centre", {}, {250, 100, 100, 100}},
        {"lower-left corner, pivot there",
         {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {80, 30}},
         {110, 70, 80, 30}},
        {"upper-right corner, pivot upper right",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -5}, {80, 30}},
         {410, 215, 80, 30}},
        {"pivot at the centre of a corner anchor",
         {{1, 0}, {1, 0}, {0.5f, 0.5f}, {}, {40, 20}},
         {480, 40, 40, 20}},
        {"stretched over the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, parent},
        {"stretched, 10 px inside",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}},
         {110, 60, 380, 180}},
        {"a strip across the top",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}},
         {100, 210, 400, 40}},
        {"pivot off the anchors moves the rectangle",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {}, {60, 20}},
         {300, 130, 60, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.anchors.place(parent), c.expected) << c.what;
}

TEST(RectAnchors, OffsetsMoveOneCornerAndKeepTheOther) {
    const Rect parent{0, 0, 400, 200};
    // The pivot must not influence the result: the corners 10,20 and 400-30,200-40 give 360 x 140
    // for each of the three.
    for (Vec2 pivot : {Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 0.25f}}) {
        RectAnchors a{{0, 0}, {1, 1}, pivot, {}, {0, 0}};
        a.set_offset_min({10, 20});
        a.set_offset_max({-30, -40});
        EXPECT_EQ(a.offset_min(), (Vec2{10, 20}));
        EXPECT_EQ(a.offset_max(), (Vec2{-30, -40}));
        EXPECT_EQ(a.place(parent), (Rect{10, 20, 360, 140})) << pivot.x << "," << pivot.y;
    }
}

class LayoutTest : public ServicesTest {};

TEST_F(LayoutTest, StatedRectsIgnoreParentsAndScreen) {
    GameObject& panel = widget("Panel", {0, 0, 300, 300});
    GameObject& label = widget("Label", {40, 40, 20, 10}, &panel);
    // Touches only the parent's anchors; the label has a stated rectangle of its own and must stay
    // put.
    panel.get_component<RectTransform>()->anchored().anchorMin = {1, 1};
    engine.service<App>().set_screen_size(640, 480);
    EXPECT_EQ(screen_rect(*label.get_component<RectTransform>()), (Rect{40, 40, 20, 10}));
    EXPECT_EQ(get_field(*label.get_component<RectTransform>(), "RectTransform", "rect"),
              json::parse("[40, 40, 20, 10]"));
}

TEST_F(LayoutTest, AnchoredWidgetsFollowTheScreenAndTheirParent) {
    // A panel in the upper-right corner, a button stretched along its bottom.
    GameObject& panel = object("Panel");
    auto& prt = panel.add_component<RectTransform>();
    set_field(prt, "RectTransform", "anchorMin", "[1, 1]");
    set_field(prt, "RectTransform", "anchorMax", "[1, 1]");
    set_field(prt, "RectTransform", "pivot", "[1, 1]");
    set_field(prt, "RectTransform", "sizeDelta", "[200, 100]");
    GameObject& button = object("Button", &panel);
    auto& brt = button.add_component<RectTransform>();
    set_field(brt, "RectTransform", "anchorMin", "[0, 0]");
    set_field(brt, "RectTransform", "anchorMax", "[1, 0]");
    set_field(brt, "RectTransform", "pivot", "[0.5, 0]");
    // Offsets are measured from the anchors on the panel's bottom edge: x runs from 10 to 190 and
    // y from 10 to 40, hence 180 x 30.
    set_field(brt, "RectTransform", "offsetMin", "[10, 10]");
    set_field(brt, "RectTransform", "offsetMax", "[-10, 40]");
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        engine.service<App>().set_screen_size(w, h);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        EXPECT_EQ(screen_rect(prt), (Rect{fw - 200, fh - 100, 200, 100}));
        EXPECT_EQ(screen_rect(brt), (Rect{fw - 190, fh - 90, 180, 30}));
        EXPECT_EQ(get_field(brt, "RectTransform", "rect"),
                  json::array({fw - 190, fh - 90, 180, 30}));
        // This point lies in both widgets and the child wins. The next one is above the button's
        // top edge at fh - 60, so it reaches the panel.
        EXPECT_EQ(widget_at(engine, {fw - 100, fh - 80}), &button);
        EXPECT_EQ(widget_at(engine, {fw - 100, fh - 20}), &panel);
        EXPECT_EQ(widget_at(engine, {100, 100}), nullptr);
    }
    // Writing "rect" places the widget there and ends its anchoring.
    set_field(brt, "RectTransform", "rect", "[0, 0, 50, 50]");
    EXPECT_FALSE(brt.anchors);
    // The new place is in screen coordinates and far outside the panel, yet the button is hit
    // there: a parent does not limit where its child can be pressed.
    EXPECT_EQ(widget_at(engine, {25, 25}), &button);
}

}  // namespace
}  // namespace hp::test
