// The menu walker presses as a player clicks: through the pointer routing, so
// a dialog's backdrop and a lock overlay stop it, and it closes what covers a
// button with the screen's harmless buttons first.

#include <gtest/gtest.h>

#include "app/lib/autopilot/menu_walker.hpp"
#include "content/demo/demo_counter.hpp"
#include "content/engine_setup.hpp"
#include "platform/ads/ads.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::autopilot {
namespace {

std::unique_ptr<Engine> game() {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    return make_engine(setup);
}

int count(Engine& e) {
    return e.find_object_of_type<DemoCounter>()->count;
}

TEST(MenuWalker, ClosesADialogButNeverPressesUnderABlocker) {
    auto engine = game();
    engine->load_scene(
        register_scene_file(*engine, std::string(HP_TEST_DIR) + "/scenes/app/press.json"));
    MenuWalker walker(*engine);
    walker.settle(1);
    // The dialog's backdrop covers "Play": its own "Yes" closes it first.
    engine->find_path("Canvas/Dialog")->set_active(true);
    ASSERT_TRUE(walker.press("DemoCounter.Add(1)"));
    EXPECT_FALSE(engine->find_path("Canvas/Dialog")->active_in_hierarchy());
    EXPECT_EQ(count(*engine), 1);

    // A blocker over "Shop" that no button closes: every other button is
    // tried once, "Shop" is never pressed.
    engine->find_path("Canvas/Cover")->set_active(true);
    EXPECT_FALSE(walker.press("DemoCounter.Add(5)"));
    EXPECT_FALSE(walker.click_visible("DemoCounter.Add(5)"));
    walker.settle(1);
    EXPECT_EQ(count(*engine), 1 + 1 + 10 + 100 + 1000 + 10000);
}

TEST(MenuWalker, ClosesAnInterstitialBeforeItPresses) {
    auto engine = game();
    engine->load_scene(
        register_scene_file(*engine, std::string(HP_TEST_DIR) + "/scenes/app/press.json"));
    MenuWalker walker(*engine);
    EXPECT_FALSE(walker.close_advertisement());  // nothing shows
    auto ad = engine->service<Ads>().create_interstitial("test-interstitial");
    ad->load(AdRequest{});
    walker.settle(2);
    ad->show();
    ASSERT_EQ(ad->state(), AdState::Showing);
    // Closed with its Close, as a player would, before the press.
    ASSERT_TRUE(walker.press("DemoCounter.Add(1)"));
    EXPECT_NE(ad->state(), AdState::Showing);
    EXPECT_EQ(count(*engine), 1);
    EXPECT_FALSE(walker.close_advertisement());
}

TEST(MenuWalker, ALockedLevelCannotBePressed) {
    // A fresh store: level 0 is open, level 1 behind its lock.
    for (int level : {1, 0}) {
        auto engine = game();
        engine->load_scene("giris");
        MenuWalker walker(*engine);
        walker.settle();
        EXPECT_EQ(
            walker.press("LevelSelect.SelectLevel(" + std::to_string(level) + ")").has_value(),
            level == 0);
        EXPECT_EQ(save_store(*engine).get_int(keys::kTruckLevelID), 0);
    }
}

}  // namespace
}  // namespace hp::autopilot
