/*
 * Connects a controller to the shared rewarded video and leaves two choices to derived classes:
 * which ad unit to ask for and what a reward does. `start` subscribes first and asks for a video
 * last, so both handlers are in place before its own request. The subscription ids are kept from
 * then until `on_destroy` hands them back.
 */
#include "ads/rewarded_video_controller.hpp"

#include "platform/ads/ad_config.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void RewardedVideoController::start() {
    Ads& ads = engine().service<Ads>();
    ads.initialize([] {});
    reklamObjesi = &ads.rewarded();
    close_subscription_ = reklamObjesi->on_closed.subscribe(*this, [this] { YeniReklamAl(); });
    reward_subscription_ = reklamObjesi->on_rewarded.subscribe(
        *this, [this](const AdReward& reward) { OyuncuyuOdullendir(reward); });
    YeniReklamAl();
}

void RewardedVideoController::on_destroy() {
    // Null here means `start` has not set the video, so there is no subscription to remove.
    if (!reklamObjesi) return;
    reklamObjesi->on_closed.unsubscribe(close_subscription_);
    reklamObjesi->on_rewarded.unsubscribe(reward_subscription_);
}

RewardedVideo& RewardedVideoController::video() {
    // Called from a control before start, it still reaches the one shared video.
    return reklamObjesi ? *reklamObjesi : engine().service<Ads>().rewarded();
}

void RewardedVideoController::YeniReklamAl() {
    // The unit name comes from the virtual `unit_setting` and its value is looked up at each load,
    // so a derived class changes its ad unit without touching this cycle.
    video().load(AdRequest{}, ad_config::value(engine(), unit_setting()));
}

void RewardedVideoController::ac() {
    video().show();
    log().write("sistem geldi");
}

std::string_view RewardedVideoController::unit_setting() const {
    return ad_config::kRewardedUnitId;
}

void RewardedVideoController::reflect(TypeBuilder<RewardedVideoController>& t) {
    t.property<std::string>(
         "reklamObjesi",
         [](const RewardedVideoController& c) { return ad_state_text(c.reklamObjesi); }, nullptr)
        .op("YeniReklamAl", &RewardedVideoController::YeniReklamAl)
        .op("ac", &RewardedVideoController::ac);
}

}  // namespace hp
