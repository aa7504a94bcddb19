#pragma once

#include <string>

#include "platform/ads/ad_request.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Button;
class RewardedVideo;

// More time after a failed level, asked for by a button: a press disables the
// button ("Loading..."), asks the shared video to load and subscribes four
// handlers for this one request. The first load event (this request's or any
// other's) shows the video; a reward closes the failure panel and gives more
// time; the close, or any failed load while waiting, restores the button
// ("More Points") and removes the handlers. No video is asked for at start.
class odulsureyeni : public Behaviour {
  public:
    RewardedVideo* adReward = nullptr;
    std::string idApp;
    std::string idReward;
    Ref<Button> BtnReward;
    Ref<GameObject> failkapat;

    void start() override;
    void on_destroy() override;

    void OnGetMorePointsClicked();
    void RequestRewardAd();
    void ShowRewardAd();
    void HandleOnRewardedAdLoaded();
    void HandleOnAdRewarded(const AdReward& reward);
    void HandleOnRewardedAdClosed();
    // Any failed load while waiting: back to the idle button, as after a close.
    void HandleOnRewardedAdFailedToLoad(const AdError& error);

    // Whether the four handlers are subscribed (loading or showing).
    bool waiting() const { return subscribed_; }

    static void reflect(TypeBuilder<odulsureyeni>& t);

  private:
    AdRequest AdRequestBuild() const { return {}; }
    RewardedVideo& video();
    void restore_button();
    void unsubscribe();

    bool subscribed_ = false;
    Event<>::Id loaded_id_ = 0;
    Event<>::Id rewarded_id_ = 0;
    Event<>::Id closed_id_ = 0;
    Event<>::Id failed_id_ = 0;
};

}  // namespace hp
