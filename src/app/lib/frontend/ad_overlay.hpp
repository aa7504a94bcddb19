#pragma once

#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/ui_rect.hpp"

namespace hp {
class Engine;
}

namespace hp::frontend {

// What the window draws over the game for the advertising stand-in: the
// banner strip while the newest banner is visible, and, while a video or an
// interstitial is showing, a backdrop with its controls. The controls report
// exactly what the runner's `ads watch`, `ads skip` and `ads close` do.
struct AdOverlayBox {
    enum class Kind { Banner, Backdrop, Watch, Skip, Close };
    Kind kind;
    Rect rect;  // screen pixels, origin bottom-left
    Color color;
};

// The boxes to draw now, back to front, on a screen of that size.
std::vector<AdOverlayBox> ad_overlay(Engine& engine, float width, float height);

// A press at a screen point. True when the overlay took it (a control, or
// anywhere on a backdrop); the game then does not see it.
bool ad_overlay_press(Engine& engine, Vec2 point, float width, float height);

}  // namespace hp::frontend
