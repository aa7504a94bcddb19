// The shipped yard as a player first sees it.

#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"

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
