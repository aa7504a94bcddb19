/*
 * Drives the ad service through an Engine one 0.02-second frame at a time, checking the state
 * right after a call and then the events that a later frame delivers. A rewarded video moves from
 * Empty through Loading and Loaded to Showing, then back to Empty once its close has run. Its
 * events go into one list of strings, so a single comparison covers which callbacks ran, how often
 * and in what order. Tests must advance frames between a request and its expected result. Banners,
 * interstitials, configuration lookup and throwing callbacks are exercised on the same
 * engine-driven timing.
 */
#include "platform/ads/ads.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ads/ad_config.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp::test {
namespace {

// A behaviour that writes what it hears and when, so a test can see an event
// land at step 2 before start.
class Listener : public Behaviour {
  public:
    // Must be set before the first frame runs, since start() uses it unchecked.
    std::vector<std::string>* journal = nullptr;
    void start() override { journal->push_back("start"); }
};

class AdsTest : public ::testing::Test {
  protected:
    // Declaration order matters: ads is obtained from engine, and video from ads, during member
    // initialisation.
    Engine engine;
    Ads& ads = engine.service<Ads>();
    RewardedVideo& video = ads.rewarded();
    std::vector<std::string> heard;

    // Subscriptions add up and hear only later events, so the place of this call in a test decides
    // what heard contains.
    void listen(RewardedVideo& v) {
        v.on_loaded.subscribe([this] { heard.push_back("loaded"); });
        v.on_failed_to_load.subscribe([this](const AdError&) { heard.push_back("failed"); });
        v.on_rewarded.subscribe([this](const AdReward&) { heard.push_back("rewarded"); });
        v.on_closed.subscribe([this] { heard.push_back("closed"); });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.02);
    }
    void request() { video.load(AdRequest{}, "unit"); }
    // Relies on fill being on and a load time of one frame. A failed ASSERT here returns from this
    // helper only; the calling test carries on.
    void show_loaded() {
        request();
        frames(1);
        video.show();
        ASSERT_EQ(video.state(), AdState::Showing);
    }
};

TEST_F(AdsTest, LoadResolvesOneFrameLaterAtStepTwoBeforeStart) {
    listen(video);
    request();
    EXPECT_EQ(video.state(), AdState::Loading);
    EXPECT_TRUE(heard.empty());  // never from inside the call
    // The listener writes to the same list as the video's subscribers, which makes the order of
    // the load event and start() visible.
    engine.create_object("L").add_component<Listener>().journal = &heard;
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "start"}));
    EXPECT_EQ(video.state(), AdState::Loaded);
    EXPECT_EQ(video.unit_id(), "unit");
}

TEST_F(AdsTest, LoadFramesAndFillAreTakenWhenTheRequestIsMade) {
    listen(video);
    // With 3 load frames taken at the request, two frames leave the video Loading and the third
    // makes it Loaded, although the setting is 1 by then.
    engine.service<App>().set_config(ad_config::kAdLoadFrames, "3");
    request();
    // Changing either afterwards leaves this load alone.
    ads.set_fill(false);
    engine.service<App>().set_config(ad_config::kAdLoadFrames, "1");
    frames(2);
    EXPECT_EQ(video.state(), AdState::Loading);
    frames(1);
    EXPECT_EQ(video.state(), AdState::Loaded);
    video.show();
    ads.skip();
    // The close has to land before the next request, because a request made while the video is
    // showing is ignored. That next load takes the changed settings: one frame, no fill, hence
    // "failed".
    frames(1);
    request();
    frames(1);
    EXPECT_EQ(video.state(), AdState::Empty);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "closed", "failed"}));
}

TEST_F(AdsTest, OverlappingRequestsJoinOrAreIgnoredButAllCount) {
    listen(video);
    request();
    video.load(AdRequest{}, "other");  // joins the load in progress
    frames(1);
    request();  // while loaded: nothing changes
    EXPECT_EQ(video.state(), AdState::Loaded);
    frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(video.unit_id(), "unit");
    video.show();
    request();  // while showing: counted and ignored
    frames(3);
    EXPECT_EQ(video.state(), AdState::Showing);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
    // Four requests: the first, the joined one, the one while loaded and the one while showing.
    // Taking the count also resets it, so the second read gives 0.
    EXPECT_EQ(ads.take_rewarded_requests(), 4u);
    EXPECT_EQ(ads.take_rewarded_requests(), 0u);
    std::vector<std::string> units;
    for (auto& u : video.requests().all()) units.push_back(u);
    // The request log keeps "other" even though the joined load kept the unit id it started with.
    EXPECT_EQ(units, (std::vector<std::string>{"unit", "other", "unit", "unit"}));
}

TEST_F(AdsTest, WatchRewardsThenClosesAndSkipOnlyCloses) {
    listen(video);
    show_loaded();
    ads.watch();
    // Watching does not change the state at once; the reward and the close both arrive in the next
    // frame.
    EXPECT_EQ(video.state(), AdState::Showing);
    frames(1);
    EXPECT_EQ(video.state(), AdState::Empty);
    show_loaded();
    ads.skip();
    frames(1);
    EXPECT_EQ(video.state(), AdState::Empty);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"loaded", "rewarded", "closed", "loaded", "closed"}));
}

TEST_F(AdsTest, ShowUnloadedOrWatchNothingShownDoNothing) {
    listen(video);
    // Nothing has been requested yet, so this covers show() from Empty; the call below covers it
    // from Loading.
    video.show();
    request();
    video.show();  // still loading
    ads.watch();
    frames(2);
    EXPECT_EQ(video.state(), AdState::Loaded);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(engine.log().contains("ads watch: nothing is showing"));
}

TEST_F(AdsTest, AReloadAskedForInsideTheCloseResolvesAFrameLater) {
    listen(video);
    video.on_closed.subscribe([this] { request(); });
    show_loaded();
    ads.skip();
    frames(1);
    // The close ran in this frame and its handler asked for a new load. Loading here proves that
    // the new load was not resolved in the same pass.
    EXPECT_EQ(video.state(), AdState::Loading);
    frames(1);
    EXPECT_EQ(video.state(), AdState::Loaded);
}

TEST_F(AdsTest, ADestroyedSubscriberIsNeverCalled) {
    GameObject& o = engine.create_object("Owner");
    int calls = 0;
    // Passing the object ties the subscription to its lifetime. The load itself still completes
    // after the owner is destroyed.
    video.on_loaded.subscribe(o, [&] { ++calls; });
    request();
    engine.destroy(o);
    frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(video.state(), AdState::Loaded);
}

TEST_F(AdsTest, RepeatedInitialisationIsHarmless) {
    int completions = 0;
    ads.initialize();
    ads.initialize([&] { ++completions; });
    ads.initialize("app-1");
    ads.initialize("app-2");
    ads.initialize([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    frames(1);
    // Two of the five calls passed a callback and each runs once, a frame later. The first app id
    // given is kept.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(ads.initialize_count(), 5);
    EXPECT_EQ(ads.app_id(), "app-1");
    EXPECT_EQ(video.state(), AdState::Empty);
    EXPECT_EQ(ads.take_rewarded_requests(), 0u);
    EXPECT_EQ(&ads.rewarded(), &video);
}

TEST_F(AdsTest, BannerShowsOnceLoadedUnlessHidden) {
    BannerView& b = ads.create_banner("banner-unit", AdSize::banner(), AdPosition::Bottom);
    EXPECT_EQ(ads.newest_banner(), &b);
    b.load(AdRequest{});
    EXPECT_FALSE(b.visible());
    b.hide();  // hidden before its load completes: stays hidden
    frames(1);
    EXPECT_TRUE(b.loaded());
    EXPECT_FALSE(b.visible());
    b.show();
    EXPECT_TRUE(b.visible());
    b.hide();
    b.show();
    EXPECT_TRUE(b.visible());
    // Hiding and showing again reuses the loaded banner without another request.
    EXPECT_EQ(b.request_count(), 1u);
    EXPECT_EQ(ads.take_rewarded_requests(), 0u);  // banners are not counted

    ads.set_fill(false);
    BannerView& empty = ads.create_banner("banner-unit", AdSize::banner(), AdPosition::Bottom);
    empty.load(AdRequest{});
    frames(3);
    // A banner whose load got no fill remains the newest one, but is neither visible nor still
    // loading.
    EXPECT_EQ(ads.newest_banner(), &empty);
    EXPECT_FALSE(empty.visible());
    EXPECT_FALSE(empty.loading());
}

TEST_F(AdsTest, InterstitialLoadsShowsClosesAndEndsWhenDestroyed) {
    auto ad = ads.create_interstitial("inter-unit");
    std::vector<std::string> events;
    ad->on_loaded.subscribe([&] { events.push_back("loaded"); });
    ad->on_closed.subscribe([&] { events.push_back("closed"); });
    ad->load(AdRequest{});
    EXPECT_EQ(ad->unit_id(), "inter-unit");
    frames(1);
    ASSERT_TRUE(ad->is_loaded());
    ad->show();
    ads.close_interstitial();
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "closed"}));
    EXPECT_EQ(ad->state(), AdState::Empty);
    EXPECT_EQ(ads.take_rewarded_requests(), 0u);

    ad->load(AdRequest{});
    // Destroying the ad with a load pending drops that load's event, so events stays at the two
    // entries from the first round.
    ad->destroy();
    frames(2);
    EXPECT_TRUE(ad->destroyed());
    EXPECT_EQ(ad->state(), AdState::Empty);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(ads.interstitials().empty());
}

TEST_F(AdsTest, InterstitialReplacedInItsOwnCloseIsFreed) {
    std::shared_ptr<InterstitialAd> held = ads.create_interstitial("u");
    int replacements = 0;
    // A named std::function lets the handler subscribe itself to each replacement.
    std::function<void()> replace = [&] {
        held->destroy();
        held = ads.create_interstitial("u");  // the old one goes while its close runs
        held->on_closed.subscribe(replace);
        held->load(AdRequest{});
        ++replacements;
    };
    held->on_closed.subscribe(replace);
    held->load(AdRequest{});
    // Each round uses one frame to load and one to close. The second close starts a third ad's
    // load, so the test ends with two replacements and one ad, in Loading.
    for (int round = 0; round < 2; ++round) {
        frames(1);
        held->show();
        ads.close_interstitial();
        frames(1);
    }
    EXPECT_EQ(replacements, 2);
    EXPECT_EQ(ads.interstitials().size(), 1u);
    EXPECT_EQ(held->state(), AdState::Loading);
}

TEST(AdConfig, TestValuesAreDistinctAndConfigurationWins) {
    Engine engine;
    using namespace ad_config;
    const std::string_view names[] = {kRewardedUnitId, kColorRewardedUnitId, kFuelRewardedUnitId,
                                      kBannerUnitId,   kInterstitialUnitId,  kAdAppId};
    std::vector<std::string> seen;
    for (auto n : names) {
        std::string v = value(engine, n);
        EXPECT_FALSE(v.empty()) << n;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), v), 0) << n;
        seen.push_back(v);
    }
    engine.service<App>().set_config(kFuelRewardedUnitId, "fuel-live");
    EXPECT_EQ(value(engine, kFuelRewardedUnitId), "fuel-live");
    // An empty setting counts as unset and falls back to the test value.
    engine.service<App>().set_config(kFuelRewardedUnitId, "");
    EXPECT_EQ(value(engine, kFuelRewardedUnitId), test_value(kFuelRewardedUnitId));

    for (auto [text, ok] : {std::pair{"0", true},
                            {"12", true},
                            {"-1", false},
                            {"1.5", false},
                            {"", false},
                            {"x", false}}) {
        EXPECT_EQ(valid_load_frames(text), ok) << text;
        engine.service<App>().set_config(kAdLoadFrames, text);
        // std::stoi runs only for accepted text, so "" and "x" cannot throw here; rejected text
        // gives the default of 1 frame.
        EXPECT_EQ(load_frames(engine), ok ? std::stoi(text) : 1) << text;
    }
}

// Two callbacks due at the same step 2, the first throws: it is logged with
// what it belongs to, the second still runs in that frame, nothing stays queued.
TEST_F(AdsTest, AThrowingCallbackLeavesTheOthersDueWithIt) {
    int ran = 0;
    ads.post(
        1, [] { throw std::runtime_error("reward handler broke"); }, "the reward");
    ads.post(1, [&] { ++ran; });
    EXPECT_NO_THROW(frames(1));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ads.pending(), 0u);
    // The logged line joins the label given to post() with the exception's message.
    EXPECT_TRUE(engine.log().contains("the reward failed: reward handler broke"));
    // A reward whose subscriber throws still closes the video.
    show_loaded();
    video.on_rewarded.subscribe(engine.create_object("Shop"),
                                [](const AdReward&) { throw std::runtime_error("no coins"); });
    // Subscribing after show_loaded() keeps "loaded" out of heard. The throwing subscriber is
    // already registered, so "rewarded" also shows that its exception does not stop the other
    // subscribers.
    listen(video);
    ads.watch();
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded", "closed"}));
    EXPECT_EQ(video.state(), AdState::Empty);
}

}  // namespace
}  // namespace hp::test
