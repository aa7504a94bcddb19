#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/ad_request.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/record_list.hpp"

namespace hp {

class Ads;

enum class AdState { Empty, Loading, Loaded, Showing };

// "empty", "loading", "loaded", "showing": the names scripts use.
std::string_view ad_state_name(AdState state);

class FullScreenAd;
// The state name of an ad, or "" for none (how the game's fields read in scripts).
std::string ad_state_text(const FullScreenAd* ad);

// A full-screen advertisement (the rewarded video, an interstitial): loaded
// for an ad unit, shown, closed. Results and closes are queued on the
// advertising service and delivered at step 2 of a later frame, never from
// inside the call that caused them.
//
// A load while empty starts one (loading) that resolves after `adLoadFrames`
// frames with the fill in force now: loaded and `on_loaded`, or empty and
// `on_failed_to_load`. A load while loading or loaded joins the one there (and
// changes nothing); a load while showing is counted and ignored. A show
// without a loaded ad does nothing. After a close the ad is empty.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdState state() const { return state_; }
    bool is_loaded() const { return state_ == AdState::Loaded; }
    // The unit of the load in progress or the ad loaded or shown; empty when none.
    const std::string& unit_id() const { return unit_id_; }

    void load(const AdRequest& request, std::string_view unit_id);
    void show();

    // Every load request made on this ad, by unit, oldest first.
    const RecordList<std::string>& requests() const { return requests_; }
    std::uint64_t request_count() const { return request_count_; }

    Event<> on_loaded;
    Event<const AdError&> on_failed_to_load;
    Event<> on_closed;

  protected:
    explicit FullScreenAd(Ads& ads) : ads_(ads) {}
    Ads& ads() const { return ads_; }
    // The viewer closed the ad (the service delivers this at step 2).
    void close();
    // Stops everything: no more loads, shows or events.
    void retire();
    bool retired() const { return retired_; }

  private:
    void resolve(std::uint64_t load, bool fill);

    Ads& ads_;
    AdState state_ = AdState::Empty;
    std::string unit_id_;
    std::uint64_t load_ = 0;  // which load is in progress, so a stale result is dropped
    std::uint64_t request_count_ = 0;
    RecordList<std::string> requests_;
    bool retired_ = false;
};

}  // namespace hp
