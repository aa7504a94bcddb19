// Nothing lies over a control in a level: in every screen a player meets there (driving
// by keys and by touch, the fuel stop with its menu and video, running dry, the win panel
// and its help, the failure panel with its time video, the pause panel), no picture or text
// drawn after an active control overlaps it, unless it is a modal panel's blocker, which
// covers on purpose; and every control stays inside the screen, on the 1280-wide canvas, on
// the 960-wide one of a 4:3 window and on the 1558-wide one of a 19.5:9 phone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/engine_setup.hpp"
#include "covered_controls.hpp"
#include "level/parking_manager.hpp"
#include "level/pause_men.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

class LevelLayout : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { e_ = content_engine(GetParam()); }
    ParkingManager& play(int level) {
        save_store(*e_).set_int(keys::kTruckLevelID, level);
        save_store(*e_).set_int(keys::kTruckLevelNum, level + 1);
        e_->load_scene("Level");
        run(1.5);
        return *ParkingManager::instance;
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) e_->frame(0.02);
    }
    void touch() {
        e_->service<ControlScheme>().report(ControlScheme::Device::Touch);
        run(0.04);
    }
    void show(const std::string& path, bool on = true) {
        GameObject* o = e_->find_path(path);
        ASSERT_NE(o, nullptr) << path;
        o->set_active(on);
        e_->frame(0.02);
    }
    void expect_sound(const std::string& screen) {
        for (const auto& f : covered_controls(*e_)) ADD_FAILURE() << screen << ": " << f;
    }
    std::unique_ptr<Engine> e_;
};

TEST_P(LevelLayout, DrivingAndFuelStopKeepControlsFree) {
    play(16);
    expect_sound("driving by keys");
    touch();
    expect_sound("driving by touch");
    show("Levels/L16/FuelStop/VideoOffer");
    show("Levels/L16/FuelStop/Menu");
    expect_sound("in the fuel stop, its menu open");
    show("Levels/L16/OutOfFuel");
    expect_sound("run dry in the fuel stop");
}

TEST_P(LevelLayout, PanelsKeepControlsFree) {
    ParkingManager& judge = play(4);
    touch();
    GameObject* truck = e_->find_with_tag("Player");
    ASSERT_TRUE(truck);
    truck->get_component<PauseMen>()->Pause();
    e_->frame(0.02);
    expect_sound("paused");
    truck->get_component<PauseMen>()->Resume();
    judge.minutes = 0;
    judge.seconds = 0.1f;
    run(0.2);
    ASSERT_TRUE(judge.FailedMenu->active_self());
    expect_sound("time is up, the video offered");

    ParkingManager& next = play(4);
    next.t0 = next.t1 = next.t2 = next.t3 = next.tFront = next.tBack = true;
    run(4.5);
    ASSERT_TRUE(next.FinishMenu->active_self());
    expect_sound("won");
    show("Levels/L04/Shell/Canvas/Helper");
    expect_sound("the help over the win");
}

INSTANTIATE_TEST_SUITE_P(Widths, LevelLayout, ::testing::Values(1280, 960, 1558));

}  // namespace
}  // namespace hp::test
