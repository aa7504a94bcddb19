/*
 * Plays one shared rewarded video to the reward controllers and reads back what they did: coins, a
 * colour, the log or the list of ad requests. The tests add controllers to an empty engine, let
 * frames start them, then show the video through the fixture. As controllers in one scene share
 * the video, the order they were added in shows in the results.
 */
#include <gtest/gtest.h>

#include "ads/odullufinish.hpp"
#include "ads/odullupara.hpp"
#include "ads/odulsure.hpp"
#include "ads/rewardedcolor.hpp"
#include "ads/wheel_paint_rewards.hpp"
#include "ads_fixture.hpp"
#include "level/parking_manager.hpp"
#include "platform/ads/ad_config.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/assets.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

using RewardedControllers = AdsGameTest;

TEST_F(RewardedControllers, EachLiveControllerAsksOnceForItsUnit) {
    // Set before the controllers exist, so the unit is in place whenever one reads it.
    engine.service<App>().set_config(ad_config::kColorRewardedUnitId, "color-live");
    add<odullufinish>("Finish").totalMoneyKey = "Coins";
    add<rewardedcolor>("Paint");
    frames();
    EXPECT_EQ(units_since(0), (std::vector<std::string>{"test-rewarded-video", "color-live"}));
    EXPECT_EQ(ads.initialize_count(), 2);
    // Leaves the two requests of the start out of the second check, which sees those made after
    // the skipped video.
    std::size_t before = video.requests().all().size();
    play_video(false);
    EXPECT_EQ(units_since(before), (std::vector<std::string>{"test-rewarded-video", "color-live"}));
    EXPECT_EQ(video.state(), AdState::Loading);
}

TEST_F(RewardedControllers, DestroyedControllerHearsNoMoreVideos) {
    auto& finish = add<odullufinish>("Finish");
    finish.totalMoneyKey = "Coins";
    auto& paint = add<rewardedcolor>("Paint");
    GameObject& free_panel = engine.create_object("Free");
    free_panel.set_active(false);
    paint.boyafree = &free_panel;
    // Runs a frame with both alive, so the destroy below hits a controller already at work.
    frames();
    engine.destroy(paint.game_object());
    std::size_t before = video.requests().all().size();
    play_video();
    EXPECT_EQ(store().get_int(keys::kCoins), 2500);
    EXPECT_FALSE(free_panel.active_self());
    EXPECT_EQ(units_since(before), (std::vector<std::string>{"test-rewarded-video"}));
    EXPECT_EQ(video.on_rewarded.size(), 1u);
    EXPECT_EQ(video.on_closed.size(), 1u);
}

// Both controllers paint the same material, so the one added last decides its colour: red.
TEST_F(RewardedControllers, WheelColoursFollowTheStartOrder) {
    auto wheel = engine.service<Assets>().get<Material>("Wheel");
    add<odullusari>("Yellow").teker = wheel;
    add<odullured>("Red").teker = wheel;
    play_video();
    EXPECT_EQ(wheel->color, (Color{1, 0, 0, 1}));
}

TEST_F(RewardedControllers, MoreTimeWithNoJudgeOnlyLogs) {
    auto& sure = add<odulsure>("Sure");
    GameObject& panel = engine.create_object("Failed");
    sure.failkapat = &panel;
    // A count other than 0, so that a reset to zero would show.
    store().set_int(keys::kTotalFailed, 4);
    play_video();
    EXPECT_TRUE(panel.active_self());
    EXPECT_EQ(store().get_int(keys::kTotalFailed), 4);
    EXPECT_TRUE(engine.log().contains("time grant ignored: no parking judge in the scene"));
    EXPECT_FALSE(engine.log().contains("sure verildi"));
}

// The reward pays nothing, yet the next video is still requested.
TEST_F(RewardedControllers, CoinsWithoutAWalletDoNothing) {
    add<odullupara>("Coins");
    play_video();
    EXPECT_EQ(store().get_int(keys::kCoins), 0);
    EXPECT_EQ(video.state(), AdState::Loading);
}

TEST_F(RewardedControllers, ControlsBeforeStartReachSharedVideo) {
    engine.begin_batch();
    auto& finish = add<odullufinish>("Finish");
    engine.end_batch();
    finish.YeniReklamAl();  // before its start
    finish.ac();
    EXPECT_EQ(video.state(), AdState::Loading);
    EXPECT_TRUE(engine.log().contains("sistem geldi"));
    frames();
    // The early calls do not replace the controller's own request, so both count.
    EXPECT_EQ(video.request_count(), 2u);
}

}  // namespace
}  // namespace hp::test
