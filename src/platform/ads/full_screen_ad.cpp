/*
 * Moves a full-screen ad through empty, loading, loaded and showing, then back to empty. Each step
 * checks the current state first, so calls out of order do nothing, and retire ends the cycle for
 * good.
 */
#include "platform/ads/full_screen_ad.hpp"

#include "platform/ads/ad_config.hpp"
#include "platform/ads/ads.hpp"

namespace hp {

std::string_view ad_state_name(AdState state) {
    switch (state) {
        case AdState::Empty:
            return "empty";
        case AdState::Loading:
            return "loading";
        case AdState::Loaded:
            return "loaded";
        case AdState::Showing:
            return "showing";
    }
    return "empty";
}

std::string ad_state_text(const FullScreenAd* ad) {
    return ad ? std::string(ad_state_name(ad->state())) : std::string();
}

void FullScreenAd::load(const AdRequest&, std::string_view unit_id) {
    if (retired_) return;
    ++request_count_;
    // Recorded even when the request joins another: loading A and then B lists both, while
    // unit_id_ stays A.
    requests_.push(std::string(unit_id));
    if (state_ != AdState::Empty) return;  // joins the load or the ad there; ignored while showing
    state_ = AdState::Loading;
    unit_id_ = std::string(unit_id);
    // The number travels with the callback so that resolve can tell this load from a later one.
    const std::uint64_t load = ++load_;
    const bool fill = ads_.fill();
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    ads_.post(
        ad_config::load_frames(ads_.engine()),
        [self, load, fill] {
            if (auto ad = self.lock()) ad->resolve(load, fill);
        },
        "the load of ad unit \"" + unit_id_ + "\"");
}

void FullScreenAd::resolve(std::uint64_t load, bool fill) {
    if (retired_ || load != load_ || state_ != AdState::Loading) return;
    if (fill) {
        // The state changes before the event fires, so a handler can call show at once.
        state_ = AdState::Loaded;
        on_loaded();
    } else {
        state_ = AdState::Empty;
        unit_id_.clear();
        on_failed_to_load(AdError{3, "no fill"});
    }
}

void FullScreenAd::show() {
    if (retired_ || state_ != AdState::Loaded) return;
    state_ = AdState::Showing;
}

void FullScreenAd::close() {
    if (retired_ || state_ != AdState::Showing) return;
    // Already empty when on_closed runs, so a handler can request the next load straight away.
    state_ = AdState::Empty;
    unit_id_.clear();
    on_closed();
}

void FullScreenAd::retire() {
    retired_ = true;
    state_ = AdState::Empty;
    unit_id_.clear();
    // Dropping the handlers releases whatever they captured.
    on_loaded.clear();
    on_failed_to_load.clear();
    on_closed.clear();
}

}  // namespace hp
