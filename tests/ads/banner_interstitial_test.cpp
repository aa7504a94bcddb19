/*
 * Drives the banner and interstitial components through the fixture's frame loop and checks which
 * ad objects they create, keep or replace. Each case adds one component, calls its methods
 * directly and reads the outcome from the component, the ads service or the engine log. Frames
 * between the calls matter, because a requested load finishes in a later frame.
 */
#include <gtest/gtest.h>

#include "ads/banner.hpp"
#include "ads/reklam_interstitial.hpp"
#include "ads_fixture.hpp"

namespace hp::test {
namespace {

using BannerAndInterstitial = AdsGameTest;

TEST_F(BannerAndInterstitial, NoNewRequestViewOutlivesScene) {
    auto& b = add<banner>("Banner");
    ASSERT_NE(b.reklamObjesi, nullptr);
    BannerView* view = b.reklamObjesi;
    EXPECT_EQ(view->unit_id(), "test-banner");
    EXPECT_EQ(view->size().width, 320);
    EXPECT_EQ(view->size().height, 50);
    EXPECT_EQ(view->position(), AdPosition::Bottom);
    frames();
    // Closing and reopening must reuse the same view: it is visible again while its request count
    // stays at 1.
    b.bannerkapat();
    b.bannerac();
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(view->request_count(), 1u);
    // From here on the checks go through the view pointer taken earlier, since the component
    // itself is gone.
    engine.destroy(b.game_object());
    frames();
    EXPECT_EQ(ads.newest_banner(), view);
    EXPECT_TRUE(view->visible());
}

TEST_F(BannerAndInterstitial, RemoveWithoutABannerDoesNothing) {
    auto& r = add<removebanner>("NoBanner");
    frames();
    EXPECT_FALSE(r.bannerreklam);
    EXPECT_FALSE(engine.log().contains("banner kapandı"));
}

TEST_F(BannerAndInterstitial, ReklamAcFalseNeitherLogsNorPolls) {
    auto& i = add<ReklamInterstitial>("Inter");
    frames();
    i.ReklamAc(false);
    frames(2);
    EXPECT_FALSE(engine.log().contains("Çalıştı"));
    // Loaded rather than Showing after two more frames means that nothing was left waiting to show
    // the ad.
    EXPECT_EQ(i.reklamObjesi->state(), AdState::Loaded);
}

TEST_F(BannerAndInterstitial, EachCloseLoadsAFreshInterstitial) {
    auto& i = add<ReklamInterstitial>("Inter");
    frames(2);
    // This shared pointer keeps the first ad alive after the component lets go of it, so
    // destroyed() can still be read and its address cannot be reused by the new ad.
    std::shared_ptr<InterstitialAd> first = i.reklamObjesi;
    EXPECT_EQ(first->ad_unit(), "test-interstitial");
    i.ReklamAc(true);
    EXPECT_EQ(first->state(), AdState::Showing);  // within the call
    ads.close_interstitial();
    frames();
    EXPECT_TRUE(first->destroyed());
    ASSERT_NE(i.reklamObjesi, first);
    EXPECT_EQ(i.reklamObjesi->state(), AdState::Loading);
    EXPECT_EQ(ads.interstitials().size(), 1u);
}

}  // namespace
}  // namespace hp::test
