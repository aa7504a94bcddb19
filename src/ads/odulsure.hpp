#pragma once

#include "ads/rewarded_video_controller.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

// More time after a failed level: a watched video closes the failure panel,
// gives the running level more time through the parking judge's `instance`
// and writes 0 under "TotalFailed". Without a judge the reward does nothing
// but log that no judge is in the scene: the panel stays and the count too.
class odulsure : public RewardedVideoController {
  public:
    Ref<GameObject> failkapat;

    // The time grant at once, without a video.
    void debugss();

    static void reflect(TypeBuilder<odulsure>& t);

  private:
    void OyuncuyuOdullendir(const AdReward& reward) override { OyuncuyuOdullendirsure(reward); }
    void OyuncuyuOdullendirsure(const AdReward& reward);
};

// The reward shared by both more-time forms (`odulsure`, `odulsureyeni`).
void grant_more_time(Engine& engine, const Ref<GameObject>& failure_panel);

}  // namespace hp
