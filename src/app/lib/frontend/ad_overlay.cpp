#include "app/lib/frontend/ad_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ads/ads.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

namespace {

bool interstitial_showing(Ads& ads) {
    for (auto& ad : ads.interstitials())
        if (ad->state() == AdState::Showing) return true;
    return false;
}

// When the showing video was first seen, in the engine's real time; a close
// ends it, even one never drawn.
class VideoClock final : public Service {
  public:
    explicit VideoClock(Engine& engine) {
        // Without this, a video that closes and another that starts between two calls of `elapsed`
        // would look like one, and the second would inherit the first one's time. The handler
        // holds `this`, so the clock must live as long as the event can fire.
        engine.service<Ads>().rewarded().on_closed.subscribe([this] { since_.reset(); });
    }
    // Seconds since the first call that saw the video showing; that call starts the count. A call
    // with `showing` false clears it.
    double elapsed(const Engine& engine, bool showing) {
        if (!showing) {
            since_.reset();
            return 0;
        }
        if (!since_) since_ = engine.unscaled_time();
        return engine.unscaled_time() - *since_;
    }

  private:
    // Empty while no video is being timed.
    std::optional<double> since_;
};

// The width of a corner control; its height is half of this.
constexpr float kControl = 120;
constexpr float kMargin = 40;

// The banner's rectangle for its position on the screen.
Rect banner_rect(const BannerView& b, float density, float width, float height) {
    // Sizes are scaled by the density and y grows upwards. A 320 by 50 banner at density 2 on a
    // 1920 by 1080 screen is 640 by 100, with x at 640 when centred and y at 980 at the top.
    const float w = static_cast<float>(b.size().width) * density;
    const float h = static_cast<float>(b.size().height) * density;
    // Starts at the bottom centre; the cases change just the coordinates that differ from it.
    float x = (width - w) / 2, y = 0;
    switch (b.position()) {
        case AdPosition::Top:
            y = height - h;
            break;
        case AdPosition::TopLeft:
            x = 0;
            y = height - h;
            break;
        case AdPosition::TopRight:
            x = width - w;
            y = height - h;
            break;
        case AdPosition::BottomLeft:
            x = 0;
            break;
        case AdPosition::BottomRight:
            x = width - w;
            break;
        case AdPosition::Center:
            y = (height - h) / 2;
            break;
        case AdPosition::Bottom:
            break;
    }
    return {x, y, w, h};
}

}  // namespace

// The order of the boxes matters: they are drawn first to last, so a backdrop must come before the
// control that lies on it. Without an `Ads` service there are none.
std::vector<AdOverlayBox> ad_overlay(Engine& engine, float width, float height) {
    std::vector<AdOverlayBox> out;
    Ads* ads = engine.find_service<Ads>();
    if (!ads) return out;
    using Kind = AdOverlayBox::Kind;
    if (const BannerView* b = ads->newest_banner(); b && b->visible()) {
        const float density = engine.service<App>().screen_density();
        out.push_back({Kind::Banner,
                       banner_rect(*b, density, width, height),
                       {0.95f, 0.85f, 0.2f, 0.9f},
                       "Advertisement"});
    }
    const Rect backdrop{0, 0, width, height};
    // On a 1920 by 1080 screen this is 120 by 60 at (1760, 980), which leaves 40 free to the right
    // and above.
    const Rect corner{width - kMargin - kControl, height - kMargin - kControl / 2, kControl,
                      kControl / 2};
    const bool video = ads->rewarded().state() == AdState::Showing;
    // Asked even when no video shows, because that call is what clears the clock.
    const double elapsed = engine.service<VideoClock>().elapsed(engine, video);
    if (video) {
        const double left = kVideoSeconds - elapsed;
        if (left > 0) {
            // Rounded up, so 4.2 seconds left reads 5 and the label does not reach 0 before the
            // close control replaces the skip control.
            const int shown = static_cast<int>(std::ceil(left));
            out.push_back({Kind::Backdrop,
                           backdrop,
                           {0.05f, 0.05f, 0.1f, 0.85f},
                           "Reward in " + std::to_string(shown)});
            out.push_back({Kind::Skip, corner, {0.8f, 0.2f, 0.2f, 1}, "Skip"});
        } else {
            out.push_back(
                {Kind::Backdrop, backdrop, {0.05f, 0.05f, 0.1f, 0.85f}, "Close for the reward"});
            out.push_back({Kind::Watch, corner, {0.2f, 0.8f, 0.3f, 1}, "Close"});
        }
    } else if (interstitial_showing(*ads)) {
        out.push_back({Kind::Backdrop, backdrop, {0.1f, 0.05f, 0.05f, 0.85f}, "Advertisement"});
        out.push_back({Kind::Close, corner, {0.8f, 0.2f, 0.2f, 1}, "Close"});
    }
    return out;
}

// Returns true when the overlay takes the press, so the caller can keep it from what lies below. A
// press on a banner alone is not taken.
bool ad_overlay_press(Engine& engine, Vec2 point, float width, float height) {
    bool backdrop = false;
    for (const AdOverlayBox& box : ad_overlay(engine, width, height)) {
        using Kind = AdOverlayBox::Kind;
        // Noted before the hit test: while a backdrop is up, a press that misses the control is
        // taken too, but does nothing.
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
    // Reached when no control was hit.
    return backdrop;
}

void draw_ad_overlay(Engine& engine, FrameSnapshot& frame) {
    for (const AdOverlayBox& box : ad_overlay(engine, static_cast<float>(frame.screenWidth),
                                              static_cast<float>(frame.screenHeight))) {
        UiDraw image;
        image.rect = box.rect;
        image.color = box.color;
        // The box goes in before its label, so that the text lies on top.
        frame.ui.push_back(image);
        if (!box.label.empty()) {
            UiDraw label;
            label.kind = UiDraw::Kind::Text;
            label.rect = box.rect;
            label.text = box.label;
            label.color = box.kind == AdOverlayBox::Kind::Banner ? Color{0.2f, 0.15f, 0.05f, 1}
                                                                 : Color{1, 1, 1, 1};
            // A box 50 high gets size 22; one 100 high would get 45 and is held to 40, as is a
            // full-screen backdrop.
            label.fontSize = static_cast<int>(std::min(box.rect.height * 0.45f, 40.0f));
            label.alignment = TextAnchor::MiddleCenter;
            frame.ui.push_back(label);
        }
    }
}

}  // namespace hp::frontend
