// Screenshots of known scenes, checked for what a person would see.

#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace {

// A camera 6 m in front of a box, a grey floor, the sun behind the camera.
std::string box_scene(const char* extra_objects = "") {
    // The extra text is spliced in straight after the Box object, inside the same array, so it
    // must bring its own leading comma. Without one the JSON would not parse; an empty string
    // leaves the Box as the last object.
    return std::string(R"({
  "scene": "Shot",
  "objects": [
    { "name": "Sun", "rotation": [50, 20, 0],
      "components": [ { "type": "Light", "lightType": "Directional", "intensity": 1 } ] },
    { "name": "Cam", "tag": "MainCamera", "position": [0, 1.5, -6],
      "components": [ { "type": "Camera", "fieldOfView": 50 } ] },
    { "name": "Floor", "position": [0, -0.05, 0],
      "components": [ { "type": "MeshFilter", "size": [40, 0.1, 40] },
                      { "type": "MeshRenderer", "materials": [ { "asset": "shot_floor", "color": [0.5, 0.5, 0.5] } ] } ] },
    { "name": "Box", "position": [0, 1.5, 0],
      "components": [ { "type": "MeshFilter", "size": [1.5, 1.5, 1.5] },
                      { "type": "MeshRenderer", "materials": [
                          { "asset": "shot_red", "color": [0.9, 0.05, 0.05] },
                          { "asset": "shot_lamp", "color": [0.05, 0.12, 0.05], "emission": [0.1, 1, 0.2] } ] } ] })") +
           extra_objects + "\n  ]\n}";
}

// The ratios test the hue and the first bound keeps out dark pixels. (130, 60, 60) passes, while
// (200, 110, 90) fails because 200 is not above 2 * 110.
bool reddish(Rgb c) {
    return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool greenish(Rgb c) {
    return c.g > 150 && c.g > 2 * c.r && c.g > 2 * c.b;
}

TEST_F(Offscreen, RedBoxInFrontOfTheCameraIsRedAtTheCentre) {
    // Only the first slot: the lamp material is the next test's.
    load(box_scene());
    auto* r = engine().find_path("Box")->get_component<MeshRenderer>();
    // Slot 0 is read from the current list before the list is replaced, which leaves the box with
    // its red material alone.
    r->set_materials({r->materials()[0]});
    auto p = render("red");
    // The camera and the box centre are both 1.5 m up on the same axis, so the middle of the 320 x
    // 180 picture falls on the box's front face.
    Rgb c = pixel(p, 160, 90);
    EXPECT_TRUE(reddish(c)) << c.r << "," << c.g << "," << c.b;
    // The corners show the sky or the floor, not the box.
    EXPECT_FALSE(reddish(pixel(p, 5, 175)));
    // Rows count from the bottom: y = 5 is near the lower edge and y = 175 near the upper one.
    EXPECT_FALSE(reddish(pixel(p, 5, 5)));
}

TEST_F(Offscreen, LampSwitchedToGreenShowsGreen) {
    load(box_scene());
    // Slot 1 is the lamp. Its base colour is a very dark green, so the centre can pass the bound
    // of 150 in greenish only once the emission is drawn.
    auto lamp = engine().find_path("Box")->get_component<MeshRenderer>()->material(1);
    auto off = render("off");
    EXPECT_FALSE(greenish(pixel(off, 160, 90)));
    // The scene file already gives the emission colour, yet the first picture must not be green:
    // it is the keyword that turns the glow on. The change is made on the material the box holds,
    // so the next render shows it without a reload.
    lamp->EnableKeyword("_EMISSION");
    auto on = render("on");
    Rgb c = pixel(on, 160, 90);
    EXPECT_TRUE(greenish(c)) << c.r << "," << c.g << "," << c.b;
}

TEST_F(Offscreen, TheBoxCastsAShadowOnTheFloor) {
    // The box on stilts of nothing: its shadow falls on the floor behind it
    // (the sun shines along +z and down).
    load(box_scene());
    auto lit = render("lit");
    // Sample the floor just beyond the box against the same spot with the box gone.
    engine().find_path("Box")->set_active(false);
    // Camera, floor and sun are unchanged between the two pictures, so a floor pixel that differs
    // does so because of the box.
    auto bare = render("bare");
    int darker = 0, total = 0;
    // The camera looks level, so the floor lies below the middle row, 90. Rows 20 to 69 and
    // columns 100 to 219, centred on 160, give at most 50 * 120 = 6000 samples.
    for (int y = 20; y < 70; ++y)
        for (int x = 100; x < 220; ++x) {
            Rgb a = pixel(lit, x, y), b = pixel(bare, x, y);
            // A red pixel belongs to the box itself; comparing it with the floor behind would
            // count the box as its own shadow.
            if (reddish(a)) continue;
            ++total;
            // The margin of 15 ignores slight shading differences: 100 against 120 counts as
            // darker, 100 against 110 does not.
            if (a.g + 15 < b.g) ++darker;
        }
    EXPECT_GT(darker, 50) << "of " << total;
}

TEST_F(Offscreen, LabelGlyphsStayInsideTheirRectangle) {
    const char* label = R"(,
    { "name": "Canvas", "children": [
        { "name": "Label", "components": [
            { "type": "RectTransform", "rect": [40, 60, 240, 50] },
            { "type": "Text", "text": "Şoför ığdır ŞĞİ 120 km/h", "fontSize": 18,
              "color": [1, 1, 0, 1], "alignment": "MiddleCenter" } ] } ] })";
    load(box_scene(label));
    auto with = render("text");
    engine().find_path("Canvas/Label")->set_active(false);
    auto without = render("bare");
    int inside = 0, outside = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (!same(with, without, x, y)) {
                // The rect is x, y, width and height, so [40, 60, 240, 50] covers columns 40 to
                // 279 and rows 60 to 109; the upper bounds are exclusive.
                bool in = x >= 40 && x < 280 && y >= 60 && y < 110;
                (in ? inside : outside)++;
            }
    EXPECT_GT(inside, 300);
    // Zero also demands that the two renders agree exactly wherever the label is not drawn.
    EXPECT_EQ(outside, 0);
}

TEST_F(Offscreen, TurkishLettersAreTheirOwnGlyphs) {
    const char* label = R"(,
    { "name": "Canvas", "children": [
        { "name": "Label", "components": [
            { "type": "RectTransform", "rect": [20, 60, 280, 60] },
            { "type": "Text", "text": "ış", "fontSize": 40, "color": [1, 1, 1, 1] } ] } ] })";
    load(box_scene(label));
    auto turkish = render("turkish");
    auto* text = engine().find_path("Canvas/Label")->get_component<Text>();
    // The replacement has the same number of letters in the same place, size and colour, so the
    // differing pixels come from the glyphs.
    text->text = "is";
    auto latin = render("latin");
    // Question marks stand for letters the font lacks; a large difference shows that the Turkish
    // letters were not drawn that way.
    text->text = "??";
    auto unknown = render("unknown");
    int differs_latin = 0, differs_unknown = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 20; x < 300; ++x) {
            differs_latin += !same(turkish, latin, x, y);
            differs_unknown += !same(turkish, unknown, x, y);
        }
    EXPECT_GT(differs_latin, 20);  // the dotless i and the cedilla
    EXPECT_GT(differs_unknown, 100);
}

TEST_F(Offscreen, HiddenPanelDrawsNothing) {
    const char* panel = R"(,
    { "name": "Canvas", "children": [
        { "name": "Panel", "components": [
            { "type": "RectTransform", "rect": [0, 0, 320, 180] },
            { "type": "Image", "color": [0, 0, 0, 0.8] } ],
          "children": [
            { "name": "Title", "components": [
                { "type": "RectTransform", "rect": [10, 140, 300, 30] },
                { "type": "Text", "text": "Paused", "fontSize": 20, "color": [1, 1, 1, 1] } ] },
            { "name": "Resume", "components": [
                { "type": "RectTransform", "rect": [110, 60, 100, 40] },
                { "type": "Image", "color": [0.2, 0.7, 0.2, 1], "sprite": { "asset": "btn" } },
                { "type": "Button" } ] } ] } ] })";
    load(box_scene(panel));
    auto shown = render("shown");
    // Only the parent is switched off. Its title and button stay active themselves, so this also
    // checks that children vanish with their panel.
    engine().find_path("Canvas/Panel")->set_active(false);
    auto hidden = render("hidden");
    // The reference picture comes last, because destroying the canvas takes the panel with it.
    engine().destroy(*engine().find_path("Canvas"));
    auto none = render("none");
    int differs_shown = 0, differs_hidden = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            differs_shown += !same(shown, none, x, y);
            differs_hidden += !same(hidden, none, x, y);
        }
    // The translucent panel covers all 320 * 180 = 57600 pixels; the bound asks for a little over
    // a third of them to change.
    EXPECT_GT(differs_shown, 20000);
    EXPECT_EQ(differs_hidden, 0);
}

TEST_F(Offscreen, PressedButtonLooksDarker) {
    const char* button = R"(,
    { "name": "Canvas", "children": [
        { "name": "Go", "components": [
            { "type": "RectTransform", "rect": [110, 60, 100, 60] },
            { "type": "Image", "color": [0.2, 0.6, 1, 1], "sprite": { "asset": "btn" } },
            { "type": "Button" } ] } ] })";
    load(box_scene(button));
    auto normal = render("normal");
    // The button spans columns 110 to 209 and rows 60 to 119, so this point is its centre.
    engine().service<Input>().pointer_down({160, 90});
    // The pointer stays down through this frame and the render, so the picture shows the held
    // state.
    engine().frame(0.02);
    auto pressed = render("pressed");
    auto blue = [&](const frontend::Picture& p) {
        long sum = 0;
        for (int y = 60; y < 120; ++y)
            for (int x = 110; x < 210; ++x) sum += pixel(p, x, y).b;
        // This is the mean blue over the button's 100 x 60 pixels, rounded down. A normal mean of
        // 200 would need a pressed mean below 185.
        return sum / (100 * 60);
    };
    EXPECT_LT(blue(pressed), blue(normal) - 15);
}

TEST_F(Offscreen, AnInsetCameraDrawsItsViewInItsRectangle) {
    // A mirror over the upper middle of the picture, looking back from behind the
    // main camera at a green box standing at +x.
    const char* mirror = R"(,
    { "name": "Mirror", "position": [0, 1.5, -7], "rotation": [0, 180, 0],
      "components": [ { "type": "Camera", "fieldOfView": 40, "depth": 1 } ] },
    { "name": "Behind", "position": [1.5, 1.5, -12],
      "components": [ { "type": "MeshFilter", "size": [1.5, 1.5, 1.5] },
                      { "type": "MeshRenderer", "materials": [
                          { "asset": "shot_green", "color": [0.05, 0.05, 0.05],
                            "emission": [0.1, 1, 0.2] } ] } ] })";
    load(box_scene(mirror));
    // Set here: the fixture scales every "rect" of a scene as UI pixels, and a camera's
    // rect is a fraction of the screen.
    engine().find_path("Mirror")->get_component<Camera>()->rect = {0.25f, 0.6f, 0.5f, 0.3f};
    engine().find_path("Behind")->get_component<MeshRenderer>()->material()->EnableKeyword(
        "_EMISSION");
    // The rectangle is x 80..240, y 108..162 of 320 x 180. Looking back, the world's +x
    // is on the camera's left: the box shows in the left half, in the right half once
    // the picture is mirrored (as a mirror shows it: on the same side as it stands).
    auto count_green = [](const frontend::Picture& p, int x0, int x1, int y0, int y1) {
        return count_where(p, x0, y0, x1, y1, greenish);
    };
    auto plain = render("inset");
    EXPECT_EQ(count_green(plain, 0, 320, 0, 100), 0) << "nothing of the inset outside it";
    EXPECT_GT(count_green(plain, 80, 160, 108, 162), 100);
    EXPECT_EQ(count_green(plain, 160, 240, 108, 162), 0);
    // Without the inset the main view shows the sky there.
    engine().find_path("Mirror")->get_component<Camera>()->set_enabled(false);
    EXPECT_EQ(count_green(render("no_inset"), 0, 320, 0, 180), 0);
    engine().find_path("Mirror")->get_component<Camera>()->set_enabled(true);
    engine().find_path("Mirror")->get_component<Camera>()->mirrored = true;
    auto flipped = render("inset_mirrored");
    EXPECT_GT(count_green(flipped, 160, 240, 108, 162), 100);
    EXPECT_EQ(count_green(flipped, 80, 160, 108, 162), 0);
}

}  // namespace
}  // namespace hp::test
