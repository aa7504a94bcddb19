/*
 * Takes one video offer through Idle, Waiting and Showing. `Offer` copies the controller and
 * subscribes; `try_show`, reached from the load event and from each waiting frame, starts the
 * video; `finish`, reached from the close or a failed load, tears everything down. The handlers
 * check the phase because the shared video also reports loads that other controllers asked for.
 */
#include "ads/video_offer.hpp"

#include "ads/odullupara.hpp"
#include "ads/rewarded_video_controller.hpp"
#include "ads/rewardedcolor.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/t_money.hpp"

namespace hp {

namespace {

std::string_view phase_name(VideoOffer::Phase p) {
    switch (p) {
        case VideoOffer::Phase::Idle:
            return "idle";
        case VideoOffer::Phase::Waiting:
            return "waiting";
        case VideoOffer::Phase::Showing:
            return "showing";
    }
    // Reached only by a value outside the three enumerators, for which the function must still
    // return something.
    return "idle";
}

}  // namespace

void VideoOffer::awake() {
    // Kept before `Offer` overwrites the caption, so that `finish` can put it back.
    if (caption) offer_text_ = caption->text;
}

void VideoOffer::update() {
    // A video that was already loaded when the copy asked for one reports
    // nothing new: show it once the copy has subscribed.
    if (phase_ == Phase::Waiting) try_show();
}

void VideoOffer::on_destroy() {
    unsubscribe();
}

RewardedVideo& VideoOffer::video() {
    if (!video_) video_ = &engine().service<Ads>().rewarded();
    return *video_;
}

RewardedVideoController* VideoOffer::live_controller() const {
    return copy_ ? copy_->get_component_in_children<RewardedVideoController>(true) : nullptr;
}

// The loop also visits this offer itself, so a second press while its own video is loading or
// showing returns without making a second copy.
void VideoOffer::Offer() {
    // One controller at a time in the scene: every offer waits for this one.
    for (const VideoOffer* other : engine().find_objects_of_type<VideoOffer>(true))
        if (other->phase_ != Phase::Idle) return;
    if (!controller) {
        log().write("VideoOffer.Offer: \"" + game_object().name() +
                    "\" names no controller template; nothing offered");
        return;
    }
    GameObject* copy =
        instantiate(engine(), controller, game_object().transform().position(), Quat{});
    if (!copy) return;
    copy_ = copy;
    for (odullupara* pays : copy->get_components_in_children<odullupara>(true))
        if (!pays->parasistem) pays->parasistem = wallet;
    for (rewardedcolor* paint : copy->get_components_in_children<rewardedcolor>(true)) {
        if (!paint->boyafree) paint->boyafree = freePanel;
        if (!paint->boyaeski) paint->boyaeski = paidPanel;
    }
    phase_ = Phase::Waiting;
    if (caption) caption->text = loadingText;
    set_all_buttons(false);
    subscribe();
}

void VideoOffer::try_show() {
    RewardedVideoController* c = live_controller();
    // `reklamObjesi` is null until the copied controller starts, which is also when it subscribes
    // its reward. Showing earlier would play a video that pays nothing.
    if (phase_ != Phase::Waiting || !c || !c->reklamObjesi) return;
    if (!video().is_loaded()) return;
    // Set before `ac`, so that a close reported during the call finds Showing and finishes the
    // offer; under Waiting it would be ignored and the buttons would stay disabled.
    phase_ = Phase::Showing;
    c->ac();
}

void VideoOffer::finish() {
    unsubscribe();
    if (copy_) engine().destroy(*copy_);
    copy_.reset();
    phase_ = Phase::Idle;
    if (caption) caption->text = offer_text_;
    set_all_buttons(true);
}

void VideoOffer::subscribe() {
    RewardedVideo& v = video();
    loaded_id_ = v.on_loaded.subscribe(*this, [this] { try_show(); });
    failed_id_ = v.on_failed_to_load.subscribe(*this, [this](const AdError&) {
        // A failed load reported while the video is showing, such as one another controller asked
        // for, must not end this offer.
        if (phase_ == Phase::Waiting) finish();
    });
    closed_id_ = v.on_closed.subscribe(*this, [this] {
        if (phase_ == Phase::Showing) finish();
    });
}

void VideoOffer::unsubscribe() {
    // `video_` stays null until the first `subscribe`, so an offer destroyed unused has no
    // handlers to remove.
    if (!video_) return;
    video_->on_loaded.unsubscribe(loaded_id_);
    video_->on_failed_to_load.unsubscribe(failed_id_);
    video_->on_closed.unsubscribe(closed_id_);
    loaded_id_ = failed_id_ = closed_id_ = 0;
}

void VideoOffer::set_all_buttons(bool interactable) {
    for (VideoOffer* o : engine().find_objects_of_type<VideoOffer>(true))
        if (o->button) o->button->interactable = interactable;
}

void VideoOffer::reflect(TypeBuilder<VideoOffer>& t) {
    t.field("controller", &VideoOffer::controller)
        .field("button", &VideoOffer::button)
        .field("caption", &VideoOffer::caption)
        .field("wallet", &VideoOffer::wallet)
        .field("freePanel", &VideoOffer::freePanel)
        .field("paidPanel", &VideoOffer::paidPanel)
        .field("loadingText", &VideoOffer::loadingText)
        .property<std::string>(
            "phase", [](const VideoOffer& o) { return std::string(phase_name(o.phase())); },
            nullptr)
        .op("Offer", &VideoOffer::Offer);
}

}  // namespace hp
