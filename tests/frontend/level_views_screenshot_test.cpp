// The level's extra views as a player sees them: the map inset in the left column, showing
// the car park from above with its yellow place, and a time trial's stopwatch readings at
// the top; the follow and orbit views of the camera cycle.

#include "driving/camera_manager.hpp"
#include "driving/camera_switch.hpp"
#include "level/parking_manager.hpp"
#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

// The inset's box on a 1280 x 720 screen (the shell's MAP_RECT), from the lower left.
constexpr int kMapX0 = 16, kMapY0 = 324, kMapX1 = 297, kMapY1 = 540;

bool yellow(Rgb c) {
    return c.r > 170 && c.g > 140 && c.b < 90;
}
bool light(Rgb c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

class LevelViews : public Offscreen {
  protected:
    void start_level(int level) {
        engine().service<App>().set_screen_size(1280, 720);
        save_store(engine()).set_int(keys::kTruckLevelID, level);
        save_store(engine()).set_int(keys::kTruckLevelNum, level + 1);
        engine().load_scene("Level");
        run(1.5);  // the chase camera settles and the fade is over
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) engine().frame(0.02);
    }
    int changed(const frontend::Picture& a, const frontend::Picture& b, int x0, int y0, int x1,
                int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += same(a, b, x, y) ? 0 : 1;
        return n;
    }
};

TEST_F(LevelViews, MapInsetAndStopwatchOfATimeTrial) {
    start_level(5);
    auto plain = render("plain", 1280, 720);
    // "Stopwatch" and its time, light letters on the strip right of the countdown.
    EXPECT_GT(count_where(plain, 760, 668, 1020, 700, light), 400);
    engine().find_object_of_type<CameraSwitch>()->NextCamera();
    run(0.1);
    auto map = render("map", 1280, 720);
    const int box = ((kMapX1 - kMapX0) / 2) * ((kMapY1 - kMapY0) / 2);
    EXPECT_GT(changed(plain, map, kMapX0, kMapY0, kMapX1, kMapY1), box * 3 / 4);
    // The place shows on it as a small yellow outline.
    EXPECT_GT(count_where(map, kMapX0, kMapY0, kMapX1, kMapY1, yellow), 8);
    // Outside its box the view is the chase camera's as before.
    EXPECT_LT(changed(plain, map, 400, 200, 900, 500), 250 * 150 / 10);
}

TEST_F(LevelViews, FollowAndOrbitViews) {
    start_level(0);
    auto chase = render("chase", 1280, 720);
    CameraManager& cams = *engine().find_object_of_type<CameraManager>();
    cams.ActivateCam(4);
    run(1.0);
    auto follow = render("follow", 1280, 720);
    cams.ActivateCam(5);
    run(1.0);
    auto orbit = render("orbit", 1280, 720);
    EXPECT_GT(changed(chase, follow, 0, 100, 1280, 600), 640 * 250 / 4);
    EXPECT_GT(changed(follow, orbit, 0, 100, 1280, 600), 640 * 250 / 4);
}

}  // namespace
}  // namespace hp::test
