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
    const int red = count_where(
        p, 0, 0, p.width, p.height,
        [](Rgb c) { return c.r > 110 && c.r > 2 * c.g && c.r > 2 * c.b; }, 2);
    EXPECT_GT(red, 200);
    Rgb ground = pixel(p, 640, 20), sky = pixel(p, 640, 700);
    EXPECT_LT(std::abs(ground.r - ground.b), 40);
    EXPECT_GT(sky.b, sky.r + 30);
    // The title's white letters sit in its rectangle.
    EXPECT_GT(count_where(p, 20, 650, 720, 700, white), 500);
}

}  // namespace
}  // namespace hp::test

namespace hp::test {
namespace {

// The yard's pedals, buttons and title are anchored to the screen's corners:
// at 1280 x 720, the size they were placed for, they sit where they always did; on
// a larger or smaller window they keep to their corners, scaled with the
// window's height, where pointers find them.
TEST_F(Offscreen, YardControlsKeepToTheirCorners) {
    engine().load_scene("Yard");
    engine().frame(0.02);
    App& app = engine().service<App>();
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        app.set_screen_size(w, h);
        // Reference pixels from the corners, scaled with the height.
        const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = fh / 720;
        const GameObject* gas = widget_at(engine(), {fw - 100 * s, 160 * s});
        const GameObject* camera = widget_at(engine(), {fw - 70 * s, fh - 70 * s});
        const GameObject* brake = widget_at(engine(), {fw - 240 * s, 120 * s});
        const GameObject* wheel = widget_at(engine(), {180 * s, 180 * s});
        ASSERT_TRUE(gas && camera && brake && wheel);
        EXPECT_EQ(gas->name(), "Gas");
        EXPECT_EQ(camera->name(), "CameraButton");
        EXPECT_EQ(brake->name(), "Brake");
        EXPECT_EQ(wheel->name(), "SteeringWheel");
    }
    app.set_screen_size(1920, 1080);
    auto p = render("large", 1920, 1080);
    // The title's white letters in the upper-left corner of the larger
    // window, half as large again.
    EXPECT_GT(count_where(p, 30, 990, 1080, 1065, white), 750);
}

}  // namespace
}  // namespace hp::test
