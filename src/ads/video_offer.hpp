#pragma once

#include <string>

#include "platform/ads/ad_request.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Button;
class RewardedVideoController;
class RewardedVideo;
class T_Money;
class Text;

// One offer of the coin shop: a button that pays for a watched video. The
// offer's rewarded-video controller lives only while its video does, so that
// one watched video pays one offer (the shared video's reward reaches every
// live controller). `Offer` copies the controller template, reads "Loading..."
// on the button and makes every offer of the scene wait; once the shared video
// reports loaded and the copy has subscribed, the copy's `ac` shows it. The
// close, or a failed load while waiting, destroys the copy and restores every
// offer's button.
class VideoOffer : public Behaviour {
  public:
    enum class Phase { Idle, Waiting, Showing };

    // The controller to copy for each video (a template).
    PrefabRef controller;
    Ref<Button> button;
    // The button's caption; the offer's own text comes back after each video.
    Ref<Text> caption;
    // Handed to a copied `odullupara` that names no wallet (a template cannot
    // reference the scene).
    Ref<T_Money> wallet;
    // Handed to a copied `rewardedcolor` that names no panels: the free paint
    // panel its reward opens and the paid one it closes.
    Ref<GameObject> freePanel;
    Ref<GameObject> paidPanel;
    std::string loadingText = "Loading...";

    void awake() override;
    void update() override;
    void on_destroy() override;

    void Offer();

    Phase phase() const { return phase_; }

    static void reflect(TypeBuilder<VideoOffer>& t);

  private:
    RewardedVideo& video();
    RewardedVideoController* live_controller() const;
    void try_show();
    void finish();
    void subscribe();
    void unsubscribe();
    void set_all_buttons(bool interactable);

    Phase phase_ = Phase::Idle;
    std::string offer_text_;
    Ref<GameObject> copy_;
    RewardedVideo* video_ = nullptr;
    Event<>::Id loaded_id_ = 0;
    Event<>::Id closed_id_ = 0;
    Event<>::Id failed_id_ = 0;
};

}  // namespace hp
