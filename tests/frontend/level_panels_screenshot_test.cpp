// The level's result and pause panels as a player sees them over the level: the level
// dimmed behind each, the panel's box, its title, on a win the stars as text, and the
// level's help.

#include <algorithm>

#include "level/parking_manager.hpp"
#include "level/pause_men.hpp"
#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

bool dark(Rgb c) {
    return c.r < 110 && c.g < 110 && c.b < 110;
}
bool light(Rgb c) {
    return c.r > 200 && c.g > 200 && c.b > 190;
}
// The gold plate of a star picture, and the brown stars drawn on it.
bool gold(Rgb c) {
    return c.r > 200 && c.g > 150 && c.b < 110;
}
bool brown(Rgb c) {
    return c.r < 170 && c.r > c.b + 20 && c.g < 150;
}
int brightness(Rgb c) {
    return c.r + c.g + c.b;
}

class LevelPanels : public Offscreen {
  protected:
    ParkingManager& start_level(int level) {
        engine().service<App>().set_screen_size(1280, 720);
        save_store(engine()).set_int(keys::kTruckLevelID, level);
        save_store(engine()).set_int(keys::kTruckLevelNum, level + 1);
        engine().load_scene("Level");
        run(1.5);  // the chase camera settles and the fade is over
        return *ParkingManager::instance;
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) engine().frame(0.02);
    }
    // The level's brightness at a point of the 3D view, left of every panel's box.
    static int view(const frontend::Picture& p) {
        int sum = 0;
        for (int y = 200; y < 520; y += 40) sum += brightness(pixel(p, 120, y));
        return sum;
    }
};

TEST_F(LevelPanels, WinPanelDimsTheLevelAndReadsItsStars) {
    ParkingManager& judge = start_level(0);
    auto playing = render("playing", 1280, 720);
    // The truck stands in the place for four seconds.
    judge.t0 = judge.t1 = judge.t2 = judge.t3 = judge.tFront = judge.tBack = true;
    run(4.5);
    ASSERT_TRUE(judge.FinishMenu->active_self());
    auto win = render("win", 1280, 720);
    EXPECT_LT(view(win), view(playing) * 3 / 4);
    EXPECT_GT(count_where(win, 400, 300, 880, 350, light), 8000);
    // "Level complete" in dark letters along the top of the box.
    EXPECT_GT(count_where(win, 400, 600, 880, 650, dark), 300);
    // The three-star picture: its gold plate, with stars on it.
    EXPECT_GT(count_where(win, 540, 470, 740, 540, gold), 3000);
    EXPECT_GT(count_where(win, 560, 480, 720, 530, brown), 300);
    // Help opens the level's help over it, its lines inside the box.
    judge.Helper->set_active(true);
    engine().frame(0.02);
    auto help = render("help", 1280, 720);
    EXPECT_GT(count_where(help, 370, 230, 910, 520, dark), 3000);
    EXPECT_GT(count_where(help, 360, 220, 920, 225, light), 500);
}

TEST_F(LevelPanels, FailurePanelDimsTheLevel) {
    ParkingManager& judge = start_level(4);
    auto playing = render("playing", 1280, 720);
    judge.minutes = 0;
    judge.seconds = 0.1f;
    run(0.5);
    ASSERT_TRUE(judge.FailedMenu->active_self());
    auto failed = render("failed", 1280, 720);
    EXPECT_LT(view(failed), view(playing) * 3 / 4);
    // "Level failed" and the reason in red below it.
    EXPECT_GT(count_where(failed, 400, 540, 880, 590, dark), 300);
    EXPECT_GT(count_where(failed, 400, 440, 880, 480,
                          [](Rgb c) { return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b; }),
              200);
}

TEST_F(LevelPanels, PausePanelDimsTheLevel) {
    start_level(2);
    auto playing = render("playing", 1280, 720);
    GameObject* truck = engine().find_with_tag("Player");
    ASSERT_TRUE(truck);
    truck->get_component<PauseMen>()->Pause();
    engine().frame(0.02);
    auto paused = render("paused", 1280, 720);
    EXPECT_LT(view(paused), view(playing) * 3 / 4);
    EXPECT_GT(count_where(paused, 460, 510, 820, 560, dark), 200);
}

}  // namespace
}  // namespace hp::test
