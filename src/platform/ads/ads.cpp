/*
 * Runs the advertising service on one queue of callbacks, each stamped with the frame it falls
 * due. Loads and viewer actions go in through post, and before_start takes out what is due and
 * runs it, so callers never get a result inside their own call.
 */
#include "platform/ads/ads.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/callback_queue.hpp"
#include "platform/engine/engine.hpp"

namespace hp {

Ads::Ads(Engine& engine) : engine_(engine), rewarded_(std::make_shared<RewardedVideo>(*this)) {}

Ads::~Ads() = default;

void Ads::initialize(std::function<void()> on_complete) {
    ++initialize_count_;
    if (on_complete) post(1, std::move(on_complete), "the ads initialisation callback");
}

void Ads::initialize(std::string_view app_id) {
    ++initialize_count_;
    // The first non-empty identifier is kept; later ones only raise the count.
    if (app_id_.empty()) app_id_ = std::string(app_id);
}

BannerView& Ads::create_banner(std::string_view unit_id, AdSize size, AdPosition position) {
    // Each banner is its own shared object, so the returned reference stays valid when the vector
    // grows.
    banners_.push_back(std::make_shared<BannerView>(*this, unit_id, size, position));
    return *banners_.back();
}

const BannerView* Ads::newest_banner() const {
    return banners_.empty() ? nullptr : banners_.back().get();
}

std::shared_ptr<InterstitialAd> Ads::create_interstitial(std::string_view unit_id) {
    // The list holds weak pointers, so entries whose ad is gone are dropped before a new one is
    // added.
    std::erase_if(interstitials_, [](const auto& w) { return w.expired(); });
    auto ad = std::make_shared<InterstitialAd>(*this, unit_id);
    interstitials_.push_back(ad);
    return ad;
}

std::vector<std::shared_ptr<InterstitialAd>> Ads::interstitials() {
    std::vector<std::shared_ptr<InterstitialAd>> out;
    for (auto& w : interstitials_)
        if (auto ad = w.lock(); ad && !ad->destroyed()) out.push_back(std::move(ad));
    return out;
}

void Ads::viewer(std::string_view what, std::function<bool()> act) {
    // The action is tested when it is delivered, not when it is asked for, so an ad shown in
    // between still counts.
    post(
        1,
        [this, what = std::string(what), act = std::move(act)] {
            if (!act()) engine_.log().write("ads " + what + ": nothing is showing");
        },
        "ads " + std::string(what));
}

void Ads::watch() {
    viewer("watch", [this] {
        if (rewarded_->state() != AdState::Showing) return false;
        rewarded_->finish_watched();
        return true;
    });
}

void Ads::skip() {
    viewer("skip", [this] {
        if (rewarded_->state() != AdState::Showing) return false;
        rewarded_->finish_skipped();
        return true;
    });
}

void Ads::close_interstitial() {
    viewer("close", [this] {
        bool any = false;
        // The loop walks a separate list of owning pointers, which keeps each ad alive while
        // finish runs.
        for (auto& ad : interstitials())
            if (ad->state() == AdState::Showing) {
                ad->finish();
                any = true;
            }
        return any;
    });
}

std::uint64_t Ads::take_rewarded_requests() {
    std::uint64_t total = rewarded_->request_count();
    // The exchange returns the old mark while storing the new total: mark 3 and total 5 give 2,
    // and the next call starts from 5.
    return total - std::exchange(rewarded_mark_, total);
}

void Ads::post(int frames, std::function<void()> fn, std::string owner) {
    // Negative delays count as 0. At frame 10, a delay of 1 gives due frame 11.
    queue_.push_back({engine_.frame_count() + static_cast<std::uint64_t>(std::max(frames, 0)),
                      std::move(fn), std::move(owner)});
}

void Ads::before_start() {
    // What is due now, in the order queued; anything queued while these run
    // waits for a later frame. due_ is empty here unless the log failed during
    // the last run: those were due earlier and go first.
    const std::uint64_t now = engine_.frame_count();
    // Later entries move to the front and due ones to the back, both keeping their order: at frame
    // 5, dues 6, 5, 4, 7 become 6, 7 and then 5, 4.
    auto split = std::stable_partition(queue_.begin(), queue_.end(),
                                       [now](const Pending& p) { return p.due > now; });
    std::move(split, queue_.end(), std::back_inserter(due_));
    queue_.erase(split, queue_.end());
    run_queue(
        due_, engine_.log(), [](const Pending& p) { p.fn(); },
        [](const Pending& p) { return p.owner; });
}

}  // namespace hp
