// Screenshots of widgets: anchored ones at their anchors on any window size
// (scaled with its height),
// a slider's fill at its value, a text box's typed text and caret.

#include <cmath>
#include <functional>

#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/ui_control.hpp"

namespace hp::test {
namespace {

// Draws small widget scenes and finds where each widget landed by its colour. box_of reduces a
// picture to the smallest rectangle holding the pixels that match a colour test, and the tests
// compare it with positions worked out from the layout numbers. Rows count from the bottom, as in
// the scene's rectangles. The text box test keeps its own search, limited to the inside of the
// field.
struct Box {
    // The starting bounds are inside out, so the first matching pixel replaces all four. If
    // nothing matches they stay as they are, which is why comparing with Box{} means that nothing
    // was found.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
    bool operator==(const Box&) const = default;
};

// GoogleTest uses this to print both boxes when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x0 << ".." << b.x1 << "] x [" << b.y0 << ".." << b.y1 << "]";
}

// One stray matching pixel anywhere widens the box, so a colour looked for must appear on a single
// widget in the scene.
Box box_of(const frontend::Picture& p, const std::function<bool(Rgb)>& is) {
    Box b;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* c = p.at(x, y);
            if (!is({c[0], c[1], c[2]})) continue;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    return b;
}

// The four tests cannot overlap: red needs green below 40, for instance, where yellow needs it
// above 200.
bool red(Rgb c) {
    return c.r > 200 && c.g < 40 && c.b < 40;
}
bool blue(Rgb c) {
    return c.b > 200 && c.r < 40 && c.g < 40;
}
bool green(Rgb c) {
    return c.g > 200 && c.r < 40 && c.b < 40;
}
bool yellow(Rgb c) {
    return c.r > 200 && c.g > 200 && c.b < 40;
}

TEST_F(Offscreen, AnchoredWidgetsStayAtTheirAnchorsWhenResized) {
    // A red box in the upper-right corner, a blue bar along the bottom with a
    // green dot at its centre, and a yellow square at stated pixels.
    load(R"({ "scene": "Anchors", "objects": [
      { "name": "Corner", "components": [
          { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-10, -10], "sizeDelta": [60, 40] },
          { "type": "Image", "color": [1, 0, 0, 1] } ] },
      { "name": "Bar", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
            "offsetMin": [20, 10], "offsetMax": [-20, 30] },
          { "type": "Image", "color": [0, 0, 1, 1] } ],
        "children": [ { "name": "Dot", "components": [
          { "type": "RectTransform", "sizeDelta": [10, 10] },
          { "type": "Image", "color": [0, 1, 0, 1] } ] } ] },
      { "name": "Fixed", "components": [
          { "type": "RectTransform", "rect": [20, 100, 30, 30] },
          { "type": "Image", "color": [1, 1, 0, 1] } ] } ] })");
    // The scene is laid out for 180 rows; on other windows every length
    // scales with the height (k), and the anchors keep to their edges.
    for (auto [w, h] : {std::pair{320, 180}, std::pair{480, 300}, std::pair{200, 240}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        auto p = render(("size" + std::to_string(w)).c_str(), w, h);
        const double k = h / 180.0, fw = w;
        // The pixels whose centres lie in [x0, x1) x [y0, y1).
        auto covered = [](double x0, double y0, double x1, double y1) {
            auto first = [](double e) { return static_cast<int>(std::ceil(e - 0.5)); };
            return Box{first(x0), first(y0), first(x1) - 1, first(y1) - 1};
        };
        EXPECT_EQ(box_of(p, red), covered(fw - 70 * k, h - 50 * k, fw - 10 * k, h - 10 * k));
        EXPECT_EQ(box_of(p, blue), covered(20 * k, 10 * k, fw - 20 * k, 30 * k));
        EXPECT_EQ(box_of(p, green), covered(fw / 2 - 5 * k, 15 * k, fw / 2 + 5 * k, 25 * k));
        EXPECT_EQ(box_of(p, yellow), covered(20 * k, 100 * k, 50 * k, 130 * k))
            << "stated: at its place from the lower-left corner";
    }
}

TEST_F(Offscreen, SliderFillAndKnobSitAtTheValue) {
    load(R"({ "scene": "Slider", "objects": [
      { "name": "Volume", "components": [
          { "type": "RectTransform", "rect": [20, 80, 280, 20] },
          { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 0 } ] } ] })");
    auto* slider = engine().find_path("Volume")->get_component<Slider>();
    auto orange = [](Rgb c) { return c.r > 220 && c.g > 150 && c.g < 200 && c.b < 60; };
    auto white = [](Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; };
    for (float value : {2.5f, 5.0f, 7.5f}) {
        SCOPED_TRACE(value);
        slider->set_value(value);
        auto p = render(("value" + std::to_string(static_cast<int>(value * 10))).c_str());
        // The value's share of the range is laid over the 280 pixel width from x = 20: 2.5 gives
        // 90, 5 gives 160 and 7.5 gives 230.
        const int end = 20 + static_cast<int>(280 * value / 10);  // the fill's end
        // The knob (a white disc as tall as the slider) is centred on it; the
        // fill runs up to the knob from the left, the track goes on beyond.
        Box knob = box_of(p, white);
        EXPECT_NEAR((knob.x0 + knob.x1) / 2.0, end, 1.5);
        Box fill = box_of(p, orange);
        EXPECT_LE(fill.x0, 24);
        EXPECT_NEAR(fill.x1, knob.x0, 2) << "the fill reaches the knob and not beyond";
        // Row 90 is the slider's middle. Even at 7.5 a point 8 pixels past the knob is still on
        // the track, so this checks the track's colour and not the background.
        EXPECT_FALSE(orange(pixel(p, knob.x1 + 8, 90)));
    }
}

TEST_F(Offscreen, TextBoxShowsTypedTextAndTheCaret) {
    load(R"({ "scene": "Field", "objects": [
      { "name": "Name", "components": [
          { "type": "RectTransform", "rect": [20, 60, 280, 50] },
          { "type": "InputField" } ] } ] })");
    auto* field = engine().find_path("Name")->get_component<InputField>();
    auto dark = [](Rgb c) { return c.r < 120 && c.g < 120 && c.b < 120; };
    auto inside = [&](const frontend::Picture& p) {
        Box b;
        for (int y = 64; y < 106; ++y)
            for (int x = 24; x < 296; ++x)
                if (dark(pixel(p, x, y)))
                    b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x),
                         std::max(b.y1, y)};
        return b;
    };
    EXPECT_EQ(inside(render("empty")), Box{}) << "nothing written, nothing drawn";
    type_into(Ref<InputField>(field), "Kırşehir");
    auto typed = render("typed");
    Box text = inside(typed);
    // The frame and the padding (8 reference pixels, 2 here) come first.
    EXPECT_GE(text.x0, 22);
    EXPECT_LT(text.x1, 200) << "the word starts at the left";
    EXPECT_GT(text.y1 - text.y0, 10);
    // Typed into: an orange frame and, while it blinks on, a caret after the text.
    auto caret_on = render("caret-on", 320, 180, widget_id(*field), true);
    auto caret_off = render("caret-off", 320, 180, widget_id(*field), false);
    EXPECT_EQ(inside(caret_off), text);
    Box with_caret = inside(caret_on);
    EXPECT_GT(with_caret.x1, text.x1 + 2);
    EXPECT_LT(with_caret.x1, text.x1 + 20);
    Rgb frame = pixel(caret_on, 20, 85);
    EXPECT_TRUE(frame.r > 220 && frame.g > 150 && frame.b < 60) << frame.r << "," << frame.g;
    Rgb plain = pixel(typed, 20, 85);
    EXPECT_LT(plain.r, 100);
}

}  // namespace
}  // namespace hp::test
