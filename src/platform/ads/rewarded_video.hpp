#pragma once

#include "platform/ads/full_screen_ad.hpp"

namespace hp {

// The one rewarded-video object of the process, shared by every controller
// (Ads::rewarded()). Its events are multicast: every live subscriber hears
// every event, whichever controller asked for the load or the show.
class RewardedVideo final : public FullScreenAd {
  public:
    explicit RewardedVideo(Ads& ads) : FullScreenAd(ads) {}

    // Before the close, when the video was watched to its end.
    Event<const AdReward&> on_rewarded;

    // The viewer's part (the service delivers these at step 2).
    void finish_watched();
    void finish_skipped() { close(); }
};

}  // namespace hp
