// Nothing lies over a control in the garage and the shop: in every screen a
// player reaches there (the garage menu, each customisation page, the Buy
// window, the dialogs), no picture or text drawn after an active control
// overlaps it, unless it is a modal panel's blocker, which covers on purpose;
// and every control stays inside the screen, on the 1280-wide canvas and on
// the 960-wide one of a 4:3 window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/engine_setup.hpp"
#include "covered_controls.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace {

class GarageLayout : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { e_ = content_engine(GetParam()); }
    void load(const std::string& scene) {
        e_->load_scene(scene);
        e_->frame(0.02);
    }
    void click(const std::string& path) {
        GameObject* o = e_->find_path(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->get_component<Button>(), nullptr) << path;
        EXPECT_TRUE(o->get_component<Button>()->click()) << path;
        e_->frame(0.02);
    }
    void expect_sound(const std::string& screen) {
        for (const auto& f : covered_controls(*e_)) ADD_FAILURE() << screen << ": " << f;
    }
    std::unique_ptr<Engine> e_;
};

TEST_P(GarageLayout, GarageScreensLeaveEveryControlFree) {
    load("Garage");
    expect_sound("garage menu");
    click("Canvas/SelectButtons/Next");
    expect_sound("a locked truck");
    click("Canvas/SelectButtons/Prev");
    click("Canvas/MainMenu/Customize");
    const char* tabs[] = {"Rims",  "Wheels",   "Stickers", "Horns",      "Guards",
                          "Roofs", "Exhausts", "Paint",    "WheelPaint", "Plate"};
    for (const char* tab : tabs) {
        click(std::string("Canvas/Customize/Tabs/") + tab);
        expect_sound(std::string("customise: ") + tab);
    }
    click("Canvas/Customize/Tabs/Paint");  // the video's reward, as the free paint's controller
                                           // gives it
    e_->find_path("Canvas/Customize/FreePaint")->set_active(true);
    e_->find_path("Canvas/Customize/Paint")->set_active(false);
    e_->frame(0.02);
    expect_sound("free paint");
    click("Canvas/Customize/Tabs/Rims");
    click("Canvas/Customize/Rims/I3");
    expect_sound("the Buy window");
    click("Canvas/Customize/ShopWindow/Close");
    click("Canvas/Customize/Back");
    click("Canvas/MainMenu/Upgrade");
    expect_sound("upgrades");
    click("Canvas/UpgradeMenu/Close");
    click("Canvas/MainMenu/Select");
    expect_sound("drive this truck");
    click("Canvas/ModeSelect/Back");
    e_->find_path("Canvas/ShopPanel")->set_active(true);
    e_->frame(0.02);
    expect_sound("not enough coins");
}

TEST_P(GarageLayout, ShopLeavesEveryControlFree) {
    load("Shop");
    expect_sound("coin shop");
    click("Canvas/Watch500");
    expect_sound("coin shop, loading a video");
}

INSTANTIATE_TEST_SUITE_P(Widths, GarageLayout, ::testing::Values(1280, 960));

}  // namespace
}  // namespace hp::test
