/*
 * Reports the reward while the video is still showing, then closes it.
 */
#include "platform/ads/rewarded_video.hpp"

namespace hp {

void RewardedVideo::finish_watched() {
    if (state() != AdState::Showing) return;
    on_rewarded(AdReward{"reward", 1});
    close();
}

}  // namespace hp
