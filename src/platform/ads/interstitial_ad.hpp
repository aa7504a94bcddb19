#pragma once

#include "platform/ads/full_screen_ad.hpp"

namespace hp {

// A full-screen advertisement without a reward, made by
// Ads::create_interstitial and owned by whoever holds it. destroy() ends it:
// it loads, shows and reports nothing more.
class InterstitialAd final : public FullScreenAd {
  public:
    InterstitialAd(Ads& ads, std::string_view unit_id) : FullScreenAd(ads), unit_(unit_id) {}

    // Its own ad unit, given when it was made.
    const std::string& ad_unit() const { return unit_; }
    using FullScreenAd::load;
    void load(const AdRequest& request) { FullScreenAd::load(request, unit_); }

    void destroy() { retire(); }
    bool destroyed() const { return retired(); }

    // The viewer closed it (the service delivers this at step 2).
    void finish() { close(); }

  private:
    std::string unit_;
};

}  // namespace hp
