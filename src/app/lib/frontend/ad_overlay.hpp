#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/ui_rect.hpp"

namespace hp {
class Engine;
struct FrameSnapshot;
}  // namespace hp

namespace hp::frontend {

// What the window draws over the game for the advertising stand-in:
//  - the banner, while the newest banner is visible: its size (320 x 50 for
//    the standard banner) in density-independent pixels times the screen
//    density, at its position (bottom centre for the game's banner);
//  - a rewarded video: a full-window backdrop counting down kVideoSeconds of
//    real time, a Skip control (closed early: close only) and, once the
//    countdown is over, in Skip's place a Close control (watched: reward,
//    then close), kind Watch;
//  - an interstitial: a backdrop with a Close control.
// The controls report exactly what the runner's `ads skip`, `ads watch` and
// `ads close` do, so the game sees the same events at the same frame step.
struct AdOverlayBox {
    enum class Kind { Banner, Backdrop, Watch, Skip, Close };
    Kind kind;
    Rect rect;  // screen pixels, origin bottom-left
    Color color;
    std::string label{};  // the text drawn on it ("Skip", "Reward in 3", ...)
};

// Seconds a rewarded video runs before it can be closed as watched.
inline constexpr double kVideoSeconds = 5;

// The boxes to draw now, back to front, on a screen of that size. The
// video's countdown runs from the first call that finds it showing.
std::vector<AdOverlayBox> ad_overlay(Engine& engine, float width, float height);

// A press at a screen point. True when the overlay took it (a control, or
// anywhere on a backdrop); the game then does not see it.
bool ad_overlay_press(Engine& engine, Vec2 point, float width, float height);

// The overlay's boxes (and their labels) added to the frame's UI, over the game's.
void draw_ad_overlay(Engine& engine, FrameSnapshot& frame);

}  // namespace hp::frontend
