#include "app/lib/frontend/ad_overlay.hpp"

#include <gtest/gtest.h>

#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"

namespace hp::frontend {
namespace {

TEST(AdOverlay, ControlsReportWhatTheScriptCommandsDo) {
    Engine engine;
    Ads& ads = engine.service<Ads>();
    EXPECT_TRUE(ad_overlay(engine, 1280, 720).empty());
    EXPECT_FALSE(ad_overlay_press(engine, {640, 360}, 1280, 720));

    BannerView& banner = ads.create_banner("b", AdSize::banner(), AdPosition::Bottom);
    banner.load(AdRequest{});
    RewardedVideo& video = ads.rewarded();
    video.load(AdRequest{}, "v");
    engine.frame(0.02);
    video.show();
    auto boxes = ad_overlay(engine, 1280, 720);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].kind, AdOverlayBox::Kind::Banner);
    EXPECT_EQ(boxes[0].rect, (Rect{480, 0, 320, 50}));
    // The backdrop swallows presses beside the controls; the centre watches.
    EXPECT_TRUE(ad_overlay_press(engine, {10, 300}, 1280, 720));
    int rewards = 0;
    video.on_rewarded.subscribe([&](const AdReward&) { ++rewards; });
    EXPECT_TRUE(ad_overlay_press(engine, {640, 360}, 1280, 720));
    engine.frame(0.02);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(video.state(), AdState::Empty);

    auto inter = ads.create_interstitial("i");
    inter->load(AdRequest{});
    engine.frame(0.02);
    inter->show();
    boxes = ad_overlay(engine, 1280, 720);
    ASSERT_EQ(boxes.back().kind, AdOverlayBox::Kind::Close);
    EXPECT_TRUE(ad_overlay_press(engine, boxes.back().rect.center(), 1280, 720));
    engine.frame(0.02);
    EXPECT_EQ(inter->state(), AdState::Empty);
}

}  // namespace
}  // namespace hp::frontend
