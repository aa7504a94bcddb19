// Widget layout: stated rectangles stay where they are, anchored ones follow
// their parent's rectangle and the screen, both in reference pixels of a
// canvas 720 high (the canvas scaler); pointer routing hits them where they
// are drawn.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/app.hpp"
#include "platform/engine/ui_pointer.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// Checks rectangle placement at two levels. The first two tests call RectAnchors directly with a
// given parent rectangle and need no engine; those on LayoutTest build widgets in an engine, set
// the screen size, and compare screen_rect in screen pixels with reference pixels. The origin is
// the lower-left corner and y grows upwards. Layout is read right after set_screen_size, with no
// frame run between, so a new size has to take effect at once.
TEST(RectAnchors, PlaceInTheParentsRectangle) {
    const Rect parent{100, 50, 400, 200};
    struct Case {
        const char* what;
        RectAnchors anchors;
        Rect expected;
    };
    // The braces give anchorMin, anchorMax, pivot, position and size, where size is added to the
    // span between the anchors. For "stretched, 10 px inside" the width is 400 - 20 = 380 and the
    // height 200 - 20 = 180, centred on (300, 150), which puts the corner at (110, 60).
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

// Offsets are distances from the anchors, here the parent's own corners: the lower-left lands at
// (10, 20) and the upper-right at (400 - 30, 200 - 40) = (370, 160), a 360 x 140 rectangle.
// Setting the second must not shift the first, whatever the pivot.
TEST(RectAnchors, OffsetsMoveOneCornerAndKeepTheOther) {
    const Rect parent{0, 0, 400, 200};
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

TEST_F(LayoutTest, StatedRectsIgnoreParentsAndScaleWithTheHeight) {
    GameObject& panel = widget("Panel", {0, 0, 300, 300});
    GameObject& label = widget("Label", {40, 40, 20, 10}, &panel);
    // Anchoring the parent must not drag along a child with a stated rectangle.
    panel.get_component<RectTransform>()->anchored().anchorMin = {1, 1};
    engine.service<App>().set_screen_size(640, 480);  // 2/3 of a reference pixel each
    const auto& rt = *label.get_component<RectTransform>();
    const Rect r = screen_rect(rt);
    EXPECT_NEAR(r.x, 40 * 2 / 3.0, 1e-4);
    EXPECT_NEAR(r.width, 20 * 2 / 3.0, 1e-4);
    EXPECT_NEAR(r.height, 10 * 2 / 3.0, 1e-4);
    EXPECT_EQ(reference_rect(rt), (Rect{40, 40, 20, 10}));
    EXPECT_EQ(get_field(rt, "RectTransform", "rect"), json::parse("[40, 40, 20, 10]"))
        << "the field reads reference pixels, as it is written";
}

TEST_F(LayoutTest, TheCanvasIs720HighAndAsWideAsTheScreensShape) {
    struct Case {
        int w, h;
        float scale, canvas_width;
    };
    // The scale is h / 720 and the canvas width w / scale, so the width never affects the scale:
    // 720 x 1280 gives 16/9 and a canvas only 405 wide.
    const Case cases[] = {
        {1280, 720, 1, 1280},          {2560, 1440, 2, 1280},
        {800, 450, 0.625f, 1280},      {960, 720, 1, 960},
        {1024, 768, 768 / 720.f, 960}, {844, 390, 390 / 720.f, 1558.15f},
        {720, 1280, 16 / 9.f, 405},
    };
    // A button in the upper-right corner, 20 reference pixels in.
    GameObject& corner = object("Corner");
    auto& rt = corner.add_component<RectTransform>();
    rt.anchors = RectAnchors{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        engine.service<App>().set_screen_size(c.w, c.h);
        EXPECT_NEAR(ui_scale(engine), c.scale, 1e-4);
        EXPECT_NEAR(ui_canvas(engine).width, c.canvas_width, 0.01);
        EXPECT_EQ(ui_canvas(engine).height, 720);
        // The margin scales with the widget: at 2560 x 1440 the right edge is at 2560 - 40 = 2520
        // and the width is 400.
        const Rect r = screen_rect(rt);
        EXPECT_NEAR(r.x + r.width, c.w - 20 * c.scale, 0.01);
        EXPECT_NEAR(r.y + r.height, c.h - 20 * c.scale, 0.01);
        EXPECT_NEAR(r.width, 200 * c.scale, 0.01);
    }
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
    // With both anchors on the panel's bottom edge, the x offsets inset the sides and the y
    // offsets are heights above that edge. On a 1280 x 720 screen the panel starts at (1080, 620),
    // so the button spans x 1090 to 1270 and y 630 to 660.
    set_field(brt, "RectTransform", "offsetMin", "[10, 10]");
    set_field(brt, "RectTransform", "offsetMax", "[-10, 40]");
    // 1440 rows: two screen pixels a reference pixel; 4:3 at 720 rows: a 960-wide canvas.
    for (auto [w, h, s] :
         {std::tuple{1280, 720, 1.0f}, std::tuple{2560, 1440, 2.0f}, std::tuple{960, 720, 1.0f}}) {
        engine.service<App>().set_screen_size(w, h);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h), cw = fw / s;
        EXPECT_EQ(screen_rect(prt), (Rect{fw - 200 * s, fh - 100 * s, 200 * s, 100 * s}));
        EXPECT_EQ(screen_rect(brt), (Rect{fw - 190 * s, fh - 90 * s, 180 * s, 30 * s}));
        // The field stays in reference pixels at any scale, hence cw and 720 rather than fw and
        // fh.
        EXPECT_EQ(get_field(brt, "RectTransform", "rect"),
                  json::array({cw - 190, 720 - 90, 180, 30}));
        EXPECT_EQ(widget_at(engine, {fw - 100 * s, fh - 80 * s}), &button);
        // This point is inside the panel but above the button's top edge, so the parent is hit.
        EXPECT_EQ(widget_at(engine, {fw - 100 * s, fh - 20 * s}), &panel);
        EXPECT_EQ(widget_at(engine, {100, 100}), nullptr);
    }
    // Writing "rect" places the widget there and ends its anchoring.
    engine.service<App>().set_screen_size(1280, 720);
    set_field(brt, "RectTransform", "rect", "[0, 0, 50, 50]");
    EXPECT_FALSE(brt.anchors);
    // The button now lies far outside its panel and is still hit, so a parent's rectangle does not
    // clip its children.
    EXPECT_EQ(widget_at(engine, {25, 25}), &button);
}

}  // namespace
}  // namespace hp::test
