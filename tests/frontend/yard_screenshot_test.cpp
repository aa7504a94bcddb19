// The shipped yard as a player first sees it.

#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_pointer.hpp"

namespace hp::test {
namespace {

TEST_F(Offscreen, YardShowsTheTruckTheGroundAndReadableHelp) {
    engine().service<App>().set_screen_size(1280, 720);
    engine().load_scene("Yard");
    for (int i = 0; i < 50; ++i) engine().frame(0.02);  // the chase camera settles
    auto p = render("yard", 1280, 720);
    // The red cab is in view, the ground below the horizon is grey asphalt
    // and the sky above is blue.
    int red = 0;
    for (int y = 0; y < p.height; y += 2)
        for (int x = 0; x < p.width; x += 2) {
            Rgb c = pixel(p, x, y);
            red += c.r > 110 && c.r > 2 * c.g && c.r > 2 * c.b;
        }
    EXPECT_GT(red, 200);
    Rgb ground = pixel(p, 640, 20), sky = pixel(p, 640, 700);
    EXPECT_LT(std::abs(ground.r - ground.b), 40);
    EXPECT_GT(sky.b, sky.r + 30);
    // The title's white letters sit in its rectangle.
    int white = 0;
    for (int y = 650; y < 700; ++y)
        for (int x = 20; x < 720; ++x) {
            Rgb c = pixel(p, x, y);
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
    EXPECT_GT(white, 500);
}

}  // namespace
}  // namespace hp::test

namespace hp::test {
namespace {

// The yard's pedals, buttons and title are anchored to the screen's corners:
// at 1280 x 720, the size they were placed for, they sit where they always did; on
// a larger or smaller window they keep to their corners, where pointers find them.
TEST_F(Offscreen, YardControlsKeepToTheirCorners) {
    engine().load_scene("Yard");
    engine().frame(0.02);
    App& app = engine().service<App>();
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        app.set_screen_size(w, h);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        const GameObject* gas = widget_at(engine(), {fw - 100, 160});
        const GameObject* camera = widget_at(engine(), {fw - 70, fh - 70});
        ASSERT_TRUE(gas && camera);
        EXPECT_EQ(gas->name(), "Gas");
        EXPECT_EQ(camera->name(), "CameraButton");
        EXPECT_EQ(widget_at(engine(), {fw - 240, 120})->name(), "Brake");
        EXPECT_EQ(widget_at(engine(), {180, 180})->name(), "SteeringWheel");
    }
    app.set_screen_size(1920, 1080);
    auto p = render("large", 1920, 1080);
    // The title's white letters in the upper-left corner of the larger window.
    int white = 0;
    for (int y = 1010; y < 1060; ++y)
        for (int x = 20; x < 720; ++x) {
            Rgb c = pixel(p, x, y);
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
    EXPECT_GT(white, 500);
}

}  // namespace
}  // namespace hp::test
