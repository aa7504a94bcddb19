/*
 * Runs one rewarded-video request per button press through event handlers on the video that the
 * advertising service shares. A press leads to a load, the load event to a show, and the close or
 * failure event back to the idle button. `subscribed_` ties the steps together: it is set when the
 * four handlers go on and cleared when they come off, so the stored ids mean something only while
 * it is true. Destruction uses the same removal, so no handler capturing `this` stays behind.
 */
#include "ads/odulsureyeni.hpp"

#include "ads/odulsure.hpp"
#include "platform/ads/ad_config.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {

constexpr std::string_view kLoadingLabel = "Loading...";
constexpr std::string_view kIdleLabel = "More Points";

// An unset button, or one without a label, is skipped, so the ad flow carries on without them.
void set_button(const Ref<Button>& button, bool interactable, std::string_view label) {
    if (!button) return;
    button->interactable = interactable;
    if (Text* text = button->game_object().get_component_in_children<Text>(true))
        text->text = label;
}

}  // namespace

void odulsureyeni::start() {
    idApp = ad_config::value(engine(), ad_config::kAdAppId);
    idReward = ad_config::value(engine(), ad_config::kRewardedUnitId);
    Ads& ads = engine().service<Ads>();
    adReward = &ads.rewarded();
    ads.initialize(idApp);
}

void odulsureyeni::on_destroy() {
    unsubscribe();
}

// Falls back to the service while `adReward` is null, so a press that comes before `start` still
// reaches a video instead of a null pointer.
RewardedVideo& odulsureyeni::video() {
    return adReward ? *adReward : engine().service<Ads>().rewarded();
}

void odulsureyeni::OnGetMorePointsClicked() {
    // Disabled before the request goes out, so a restore caused by any event after that has the
    // last word on the button.
    set_button(BtnReward, false, kLoadingLabel);
    RequestRewardAd();
}

void odulsureyeni::RequestRewardAd() {
    RewardedVideo& v = video();
    // An empty `idReward`, as before `start` has filled it, makes the unit id come from the
    // configuration at the moment of the request.
    v.load(AdRequestBuild(),
           idReward.empty() ? ad_config::value(engine(), ad_config::kRewardedUnitId) : idReward);
    // One set of handlers per request: a second request while waiting keeps
    // the set there, so one close removes them all.
    if (subscribed_) return;
    subscribed_ = true;
    loaded_id_ = v.on_loaded.subscribe(*this, [this] { HandleOnRewardedAdLoaded(); });
    rewarded_id_ =
        v.on_rewarded.subscribe(*this, [this](const AdReward& r) { HandleOnAdRewarded(r); });
    closed_id_ = v.on_closed.subscribe(*this, [this] { HandleOnRewardedAdClosed(); });
    failed_id_ = v.on_failed_to_load.subscribe(
        *this, [this](const AdError& e) { HandleOnRewardedAdFailedToLoad(e); });
}

void odulsureyeni::ShowRewardAd() {
    RewardedVideo& v = video();
    if (v.is_loaded()) v.show();
}

void odulsureyeni::HandleOnRewardedAdLoaded() {
    ShowRewardAd();
}

void odulsureyeni::HandleOnAdRewarded(const AdReward&) {
    // The reward leaves the button and the subscriptions alone; resetting them is left to the
    // close event.
    grant_more_time(engine(), failkapat);
}

void odulsureyeni::HandleOnRewardedAdClosed() {
    restore_button();
}

void odulsureyeni::HandleOnRewardedAdFailedToLoad(const AdError&) {
    restore_button();
}

// The common ending of a close and a failed load. It runs inside the delivery of that event and
// removes the very handler that called it, so it relies on `Event` allowing removal while
// delivering. Afterwards the next press subscribes a fresh set.
void odulsureyeni::restore_button() {
    set_button(BtnReward, true, kIdleLabel);
    unsubscribe();
}

void odulsureyeni::unsubscribe() {
    // Makes repeated calls harmless: when a close has already removed the handlers, `on_destroy`
    // finds the flag cleared and does nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    RewardedVideo& v = video();
    v.on_loaded.unsubscribe(loaded_id_);
    v.on_rewarded.unsubscribe(rewarded_id_);
    v.on_closed.unsubscribe(closed_id_);
    v.on_failed_to_load.unsubscribe(failed_id_);
}

void odulsureyeni::reflect(TypeBuilder<odulsureyeni>& t) {
    t.property<std::string>(
         "adReward", [](const odulsureyeni& c) { return ad_state_text(c.adReward); }, nullptr)
        .field("idApp", &odulsureyeni::idApp)
        .field("idReward", &odulsureyeni::idReward)
        .field("BtnReward", &odulsureyeni::BtnReward)
        .field("failkapat", &odulsureyeni::failkapat)
        .property<bool>(
            "waiting", [](const odulsureyeni& c) { return c.waiting(); }, nullptr)
        .op("OnGetMorePointsClicked", &odulsureyeni::OnGetMorePointsClicked)
        .op("RequestRewardAd", &odulsureyeni::RequestRewardAd)
        .op("ShowRewardAd", &odulsureyeni::ShowRewardAd)
        .op("HandleOnRewardedAdLoaded", &odulsureyeni::HandleOnRewardedAdLoaded)
        .op("HandleOnRewardedAdClosed", &odulsureyeni::HandleOnRewardedAdClosed)
        // The report and the error carry nothing the handlers read.
        .op("HandleOnAdRewarded", 0,
            [](odulsureyeni& c, std::span<const Value>) { c.HandleOnAdRewarded(AdReward{}); })
        .op("HandleOnRewardedAdFailedToLoad", 0, [](odulsureyeni& c, std::span<const Value>) {
            c.HandleOnRewardedAdFailedToLoad(AdError{});
        });
}

}  // namespace hp
