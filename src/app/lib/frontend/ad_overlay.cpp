#include "app/lib/frontend/ad_overlay.hpp"

#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"

namespace hp::frontend {

namespace {

bool interstitial_showing(Ads& ads) {
    for (auto& ad : ads.interstitials())
        if (ad->state() == AdState::Showing) return true;
    return false;
}

constexpr float kControl = 120;
constexpr float kMargin = 40;

}  // namespace

std::vector<AdOverlayBox> ad_overlay(Engine& engine, float width, float height) {
    std::vector<AdOverlayBox> out;
    Ads* ads = engine.find_service<Ads>();
    if (!ads) return out;
    using Kind = AdOverlayBox::Kind;
    if (const BannerView* b = ads->newest_banner(); b && b->visible()) {
        // Density-independent pixels drawn one to one, centred at the bottom.
        float w = static_cast<float>(b->size().width), h = static_cast<float>(b->size().height);
        out.push_back({Kind::Banner, {(width - w) / 2, 0, w, h}, {0.95f, 0.85f, 0.2f, 0.9f}});
    }
    const Rect backdrop{0, 0, width, height};
    const Rect right{width - kMargin - kControl, height - kMargin - kControl / 2, kControl,
                     kControl / 2};
    const Rect centre{(width - kControl) / 2, (height - kControl) / 2, kControl, kControl};
    if (ads->rewarded().state() == AdState::Showing) {
        out.push_back({Kind::Backdrop, backdrop, {0.05f, 0.05f, 0.1f, 0.85f}});
        out.push_back({Kind::Watch, centre, {0.2f, 0.8f, 0.3f, 1}});
        out.push_back({Kind::Skip, right, {0.8f, 0.2f, 0.2f, 1}});
    } else if (interstitial_showing(*ads)) {
        out.push_back({Kind::Backdrop, backdrop, {0.1f, 0.05f, 0.05f, 0.85f}});
        out.push_back({Kind::Close, right, {0.8f, 0.2f, 0.2f, 1}});
    }
    return out;
}

bool ad_overlay_press(Engine& engine, Vec2 point, float width, float height) {
    bool backdrop = false;
    for (const AdOverlayBox& box : ad_overlay(engine, width, height)) {
        using Kind = AdOverlayBox::Kind;
        if (box.kind == Kind::Backdrop) backdrop = true;
        if (!box.rect.contains(point)) continue;
        Ads& ads = engine.service<Ads>();
        switch (box.kind) {
            case Kind::Watch:
                ads.watch();
                return true;
            case Kind::Skip:
                ads.skip();
                return true;
            case Kind::Close:
                ads.close_interstitial();
                return true;
            default:
                break;
        }
    }
    return backdrop;
}

}  // namespace hp::frontend
