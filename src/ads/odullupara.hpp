#pragma once

#include "ads/rewarded_video_controller.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

class T_Money;

// Rewards a watched video through the wallet's `bir` (500 coins).
class odullupara : public RewardedVideoController {
  public:
    Ref<T_Money> parasistem;

    static void reflect(TypeBuilder<odullupara>& t);

  private:
    void OyuncuyuOdullendir(const AdReward& reward) override;
};

}  // namespace hp
