#pragma once

#include <string>

#include "ads/rewarded_video_controller.hpp"

namespace hp {

// Rewards a watched video with 2500 coins, written straight into the store
// under `totalMoneyKey` (the wallet shows them at its next frame).
class odullufinish : public RewardedVideoController {
  public:
    std::string totalMoneyKey;

    static void reflect(TypeBuilder<odullufinish>& t);

  private:
    void OyuncuyuOdullendir(const AdReward& reward) override;
};

}  // namespace hp
