/*
 * Loads a banner through the service's queue and reports the outcome by event.
 */
#include "platform/ads/banner_view.hpp"

#include "platform/ads/ad_config.hpp"
#include "platform/ads/ads.hpp"

namespace hp {

void BannerView::load(const AdRequest&) {
    ++request_count_;
    if (loading_) return;
    loading_ = true;
    const bool fill = ads_.fill();
    std::weak_ptr<BannerView> self = weak_from_this();
    // The queued callback holds only a weak pointer and the fill read at the request.
    ads_.post(
        ad_config::load_frames(ads_.engine()),
        [self, fill] {
            if (auto banner = self.lock()) banner->resolve(fill);
        },
        "the load of banner unit \"" + unit_id_ + "\"");
}

void BannerView::resolve(bool fill) {
    loading_ = false;
    // A failed reload leaves loaded_ alone, so a banner that filled earlier stays loaded.
    if (fill) {
        loaded_ = true;
        on_loaded();
    } else {
        on_failed_to_load(AdError{3, "no fill"});
    }
}

}  // namespace hp
