#pragma once

#include <string_view>

#include "platform/ads/ad_request.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/event.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class RewardedVideo;

// The pattern shared by the rewarded-video controllers: at start the
// controller initialises the advertising service, takes the shared rewarded
// video, subscribes a reload to its close event and its own reward to its
// reward event, and asks for a video. `ac` shows the video; a watched video
// applies the reward of every live controller, and every close makes each
// live controller ask for the next video for its own ad unit. A destroyed
// controller withdraws both subscriptions.
class RewardedVideoController : public Behaviour {
  public:
    // The shared rewarded video; set at start, never owned.
    RewardedVideo* reklamObjesi = nullptr;

    void start() override;
    void on_destroy() override;

    // Asks the shared video to load for this controller's ad unit; also the
    // reload after every close.
    void YeniReklamAl();
    // Shows the video, loaded or not (without one nothing is shown and no
    // reward follows), and logs "sistem geldi".
    void ac();

    static void reflect(TypeBuilder<RewardedVideoController>& t);

  protected:
    // The configuration name of this controller's ad unit.
    virtual std::string_view unit_setting() const;
    // Applies the reward of a watched video; the report's type and amount are ignored.
    virtual void OyuncuyuOdullendir(const AdReward& reward) = 0;

  private:
    RewardedVideo& video();
    Event<>::Id close_subscription_ = 0;
    Event<>::Id reward_subscription_ = 0;
};

}  // namespace hp
