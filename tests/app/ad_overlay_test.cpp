/*
 * Checks the boxes that the ad overlay draws over the game and what a press on them does to the ad
 * behind. The tests bring an ad up, ask for the boxes on a 1280 by 720 screen, press the centre of
 * one and run a frame before reading the results. The countdown belongs to the overlay and starts
 * when a video is first drawn, so the order of drawing and running frames matters.
 */
#include "app/lib/frontend/ad_overlay.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/ads/ads.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp::frontend {
namespace {

using Kind = AdOverlayBox::Kind;

class AdOverlayTest : public ::testing::Test {
  protected:
    AdOverlayTest() {
        // Both handlers append to one string, so a test checks the order of reward and close as
        // well as whether they came.
        video.on_rewarded.subscribe([this](const AdReward&) { events += "reward "; });
        video.on_closed.subscribe([this] { events += "close "; });
    }
    void show_video() {
        video.load(AdRequest{}, "v");
        engine.frame(0.02);
        video.show();
    }
    // Rebuilds the list on each call, so a pointer from an earlier find is no longer valid. It
    // returns the first box of the kind, or null when the overlay has none.
    const AdOverlayBox* find(Kind kind) {
        boxes = ad_overlay(engine, 1280, 720);
        for (const AdOverlayBox& b : boxes)
            if (b.kind == kind) return &b;
        return nullptr;
    }
    // False when there is no such box as well as when the overlay does not take the press.
    bool press(Kind kind) {
        const AdOverlayBox* b = find(kind);
        return b && ad_overlay_press(engine, b->rect.center(), 1280, 720);
    }

    // The order counts: the two references below are initialised from the engine, so it must be
    // declared first.
    Engine engine;
    Ads& ads = engine.service<Ads>();
    RewardedVideo& video = ads.rewarded();
    std::vector<AdOverlayBox> boxes;
    std::string events;
};

TEST_F(AdOverlayTest, SkipClosesWithoutReward) {
    EXPECT_TRUE(ad_overlay(engine, 1280, 720).empty());
    EXPECT_FALSE(ad_overlay_press(engine, {640, 360}, 1280, 720));
    show_video();
    ASSERT_NE(find(Kind::Backdrop), nullptr);
    EXPECT_EQ(find(Kind::Backdrop)->label, "Reward in 5");
    EXPECT_EQ(find(Kind::Watch), nullptr);  // no closing as watched yet
    // The backdrop swallows presses beside the controls.
    EXPECT_TRUE(ad_overlay_press(engine, {10, 300}, 1280, 720));
    for (int i = 0; i < 100; ++i) engine.frame(0.02);  // 2 s
    EXPECT_EQ(find(Kind::Backdrop)->label, "Reward in 3");
    EXPECT_TRUE(press(Kind::Skip));
    engine.frame(0.02);
    EXPECT_EQ(events, "close ");
    EXPECT_EQ(video.state(), AdState::Empty);
    EXPECT_TRUE(ad_overlay(engine, 1280, 720).empty());
}

TEST_F(AdOverlayTest, CloseAfterCountdownRewards) {
    show_video();
    ad_overlay(engine, 1280, 720);  // the countdown starts when first drawn
    engine.set_time_scale(0);       // real time: a paused game still counts down
    // 260 frames of 0.02 s are 5.2 s, just past the 5 s countdown.
    for (int i = 0; i < 260; ++i) engine.frame(0.02);
    EXPECT_EQ(find(Kind::Skip), nullptr);
    ASSERT_NE(find(Kind::Watch), nullptr);
    EXPECT_EQ(find(Kind::Watch)->label, "Close");
    EXPECT_EQ(find(Kind::Backdrop)->label, "Close for the reward");
    EXPECT_TRUE(press(Kind::Watch));
    engine.frame(0.02);
    EXPECT_EQ(events, "reward close ");
    // A second video counts down afresh.
    engine.set_time_scale(1);
    show_video();
    EXPECT_EQ(find(Kind::Backdrop)->label, "Reward in 5");
}

TEST_F(AdOverlayTest, BannerScaledInterstitialCloses) {
    BannerView& banner = ads.create_banner("b", AdSize::banner(), AdPosition::Bottom);
    banner.load(AdRequest{});
    engine.frame(0.02);
    ASSERT_NE(find(Kind::Banner), nullptr);
    // Centred on the bottom edge: (1280 - 320) / 2 = 480. At density 2 the banner doubles to 640
    // by 100, and x becomes 320.
    EXPECT_EQ(find(Kind::Banner)->rect, (Rect{480, 0, 320, 50}));
    engine.service<App>().set_screen_density(2);
    EXPECT_EQ(find(Kind::Banner)->rect, (Rect{320, 0, 640, 100}));
    banner.hide();
    // The hidden banner gives no box, so the next find can only return the second one.
    EXPECT_EQ(find(Kind::Banner), nullptr);
    BannerView& top = ads.create_banner("t", AdSize::banner(), AdPosition::TopRight);
    top.load(AdRequest{});
    engine.frame(0.02);
    // y counts up from the bottom: 720 - 100 = 620 puts the box at the top, and 1280 - 640 = 640
    // at the right.
    EXPECT_EQ(find(Kind::Banner)->rect, (Rect{640, 620, 640, 100}));

    auto inter = ads.create_interstitial("i");
    inter->load(AdRequest{});
    engine.frame(0.02);
    inter->show();
    EXPECT_TRUE(press(Kind::Close));
    engine.frame(0.02);
    EXPECT_EQ(inter->state(), AdState::Empty);
}

}  // namespace
}  // namespace hp::frontend
