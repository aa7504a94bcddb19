#pragma once

#include <algorithm>
#include <optional>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/rect.hpp"

namespace hp {

class Engine;

// Where a rectangle sits in its parent's rectangle, as common engines lay out
// their UI: the anchors are fractions of the parent (0,0 its lower left, 1,1
// its upper right); `anchoredPosition` moves the pivot away from the anchors'
// point, and `sizeDelta` is how much larger the rectangle is than the anchors'
// span (its plain size when both anchors are one point). The pivot (a
// fraction of the rectangle itself) is the point that sits there, and the one
// that stays put when the size changes.
struct RectAnchors {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // The rectangle within `parent`.
    Rect place(const Rect& parent) const;
    // Distances of the lower-left and upper-right corners from the anchors'
    // corners; setting one keeps the other corner where it is.
    Vec2 offset_min() const;
    Vec2 offset_max() const;
    void set_offset_min(Vec2 v);
    void set_offset_max(Vec2 v);
    bool operator==(const RectAnchors&) const = default;
};

// The screen area of a widget. Pointer events go to the topmost widget under
// the pointer (see PointerRouter); the front end draws it there.
//
// Scenes lay the UI out in reference pixels, as a canvas scaler of common
// engines does that scales with the screen's height: the canvas is 720
// reference pixels high and as wide as the screen's shape makes it (1280 at
// 16:9, 960 at 4:3, 1560 on a 19.5:9 phone), and one reference pixel is
// screen height / 720 screen pixels. A 1280 x 720 screen (headless runs)
// maps one to one.
//
// A widget is either a stated rectangle (`rect`, reference pixels from the
// canvas' lower-left corner, whatever the parents), or, once anchors are
// given, a rectangle laid out in the parent's: the nearest parent with a
// RectTransform, else the whole canvas. screen_rect() is the one place that
// decides, for hit tests and drawing alike.
class RectTransform final : public Component {
  public:
    Rect rect{};
    std::optional<RectAnchors> anchors;

    // The anchors, made from the defaults when there are none yet.
    RectAnchors& anchored() {
        if (!anchors) anchors.emplace();
        return *anchors;
    }
};

// The reference resolution the UI is laid out for.
inline constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

// Screen pixels per reference pixel: the screen's height / 720 (1 without a
// screen size).
float ui_scale(const Engine& engine);
// The canvas in reference pixels: (screen width / scale) x 720.
Rect ui_canvas(const Engine& engine);

// Where a RectTransform is on the canvas now (reference pixels, origin lower left).
Rect reference_rect(const RectTransform& rt);
// Where a RectTransform is on the screen now (screen pixels, origin lower left).
Rect screen_rect(const RectTransform& rt);

}  // namespace hp
