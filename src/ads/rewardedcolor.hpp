#pragma once

#include <string_view>

#include "ads/rewarded_video_controller.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

// The free paint panel for a watched video (its own ad unit,
// `colorRewardedUnitId`): the reward opens `boyafree` and closes `boyaeski`.
class rewardedcolor : public RewardedVideoController {
  public:
    Ref<GameObject> boyafree;
    Ref<GameObject> boyaeski;

    static void reflect(TypeBuilder<rewardedcolor>& t);

  protected:
    std::string_view unit_setting() const override;

  private:
    void OyuncuyuOdullendir(const AdReward& reward) override;
};

}  // namespace hp
