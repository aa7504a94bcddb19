#pragma once

// src/platform/ads is our stand-in for the advertising network's SDK: what a
// phone's ad library would do (load, show, reward, close), decided by a fill
// setting instead of a network. The game's own advertising behaviours (the
// rewarded-video controllers, banner, interstitial, daily gift) are in src/ads
// and reach the network only through this service.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_request.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/rewarded_video.hpp"
#include "platform/engine/service.hpp"

namespace hp {

class Engine;

// The advertising stand-in: an engine service (engine.service<Ads>()), so a
// fresh engine, such as each scenario file's, starts with a fresh one.
//
// It keeps the one shared rewarded video, every banner view made, and the
// interstitials still held by someone. Loads resolve `adLoadFrames` frames
// after the request (default 1) with the fill in force when they were asked
// for. Every result, reward and close is queued and delivered at step 2 of a
// frame (before start), in the order queued.
class Ads final : public Service {
  public:
    explicit Ads(Engine& engine);
    ~Ads() override;
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    Engine& engine() const { return engine_; }

    // --- initialisation: harmless when repeated, with or without either
    // argument. A completion callback runs at step 2 of the next frame.
    void initialize(std::function<void()> on_complete = {});
    void initialize(std::string_view app_id);
    int initialize_count() const { return initialize_count_; }
    // The application identifier of the first initialisation that gave one.
    const std::string& app_id() const { return app_id_; }

    // --- the advertisements
    RewardedVideo& rewarded() { return *rewarded_; }
    BannerView& create_banner(std::string_view unit_id, AdSize size, AdPosition position);
    // The banner made last; null when none was made.
    const BannerView* newest_banner() const;
    std::shared_ptr<InterstitialAd> create_interstitial(std::string_view unit_id);
    // Interstitials still held by someone and not destroyed, oldest first.
    std::vector<std::shared_ptr<InterstitialAd>> interstitials();

    // --- fill: loads asked for from now on succeed (true, the default) or fail.
    void set_fill(bool fill) { fill_ = fill; }
    bool fill() const { return fill_; }

    // --- the viewer (scripts, the front end); each acts at step 2 of the next frame.
    // The rewarded video that is showing is watched to its end: reward, then close.
    void watch();
    // The rewarded video that is showing is closed early: close only.
    void skip();
    // Every interstitial that is showing is closed.
    void close_interstitial();

    // Rewarded-video load requests since the last call (banners and
    // interstitials are not counted).
    std::uint64_t take_rewarded_requests();

    // Runs `fn` at step 2 of the frame `frames` frames after the current one
    // (0 or 1: the next step 2 when asked for after it). A callback that
    // throws is logged with `owner` (what it belongs to) and the ones after
    // it still run.
    void post(int frames, std::function<void()> fn, std::string owner = "an ads callback");
    std::size_t pending() const { return queue_.size(); }

    void before_start() override;

  private:
    struct Pending {
        std::uint64_t due;
        std::function<void()> fn;
        std::string owner;
    };
    void viewer(std::string_view what, std::function<bool()> act);

    Engine& engine_;
    std::shared_ptr<RewardedVideo> rewarded_;
    std::vector<std::shared_ptr<BannerView>> banners_;
    std::vector<std::weak_ptr<InterstitialAd>> interstitials_;
    std::vector<Pending> queue_;
    std::vector<Pending> due_;  // scratch for before_start
    bool fill_ = true;
    int initialize_count_ = 0;
    std::string app_id_;
    std::uint64_t rewarded_mark_ = 0;
};

}  // namespace hp
