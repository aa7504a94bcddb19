/*
 * Computes widget rectangles from anchors, first in reference pixels and then in screen pixels.
 * reference_rect() climbs from parent to parent until it meets a stated rectangle or the canvas,
 * and places each anchored rectangle in the one above on the way back. Nothing is cached, so a
 * change to a parent or to the screen size shows at the next call.
 */
#include "platform/engine/ui_rect.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace hp {

namespace {

// One axis: the anchors' span within the parent's, then the pivot's place.
struct Span {
    float start, size;
};

// Centred in a parent of 0 to 1280 with size delta 100: both anchors fall on 640, the size is 100
// and the start 590. Stretched from 0 to 1 with delta -20: the size is 1260, the pivot stays at
// 640 and the start is 10.
Span place_axis(float parent_start, float parent_size, float a_min, float a_max, float pivot,
                float position, float delta) {
    float lo = parent_start + a_min * parent_size;
    float hi = parent_start + a_max * parent_size;
    float size = hi - lo + delta;
    float pivot_at = lo + (hi - lo) * pivot + position;
    return {pivot_at - pivot * size, size};
}

}  // namespace

Rect RectAnchors::place(const Rect& parent) const {
    Span x = place_axis(parent.x, parent.width, anchorMin.x, anchorMax.x, pivot.x,
                        anchoredPosition.x, sizeDelta.x);
    Span y = place_axis(parent.y, parent.height, anchorMin.y, anchorMax.y, pivot.y,
                        anchoredPosition.y, sizeDelta.y);
    return {x.start, y.start, x.size, y.size};
}

// The anchors' span cancels out of the start that place_axis() computes, leaving position - pivot
// * delta, so no parent is needed.
Vec2 RectAnchors::offset_min() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectAnchors::offset_max() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// With size 100, pivot 0.5 and position 0, the corners are at -50 and 50. Setting the lower one to
// -30 gives d = 20, size 80 and position 10: the upper corner stays at 50.
void RectAnchors::set_offset_min(Vec2 v) {
    Vec2 d = v - offset_min();
    sizeDelta = sizeDelta - d;
    anchoredPosition = anchoredPosition + Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectAnchors::set_offset_max(Vec2 v) {
    Vec2 d = v - offset_max();
    sizeDelta = sizeDelta + d;
    anchoredPosition = anchoredPosition + Vec2{d.x * pivot.x, d.y * pivot.y};
}

float ui_scale(const Engine& engine) {
    const App* app = engine.find_service<App>();
    // A height of zero or less gives 1, as ui_canvas() divides by the scale.
    if (!app || app->screen_height() <= 0) return 1;
    return static_cast<float>(app->screen_height()) / kReferenceHeight;
}

Rect ui_canvas(const Engine& engine) {
    const App* app = engine.find_service<App>();
    if (!app || app->screen_height() <= 0) return {0, 0, kReferenceWidth, kReferenceHeight};
    // A 2400 x 1080 screen has scale 1.5 and a canvas 1600 wide.
    return {0, 0, static_cast<float>(app->screen_width()) / ui_scale(engine), kReferenceHeight};
}

Rect reference_rect(const RectTransform& rt) {
    // A stated rectangle ends the climb, whatever its parents are.
    if (!rt.anchors) return rt.rect;
    for (const GameObject* p = rt.game_object().parent(); p; p = p->parent())
        if (const auto* parent = p->get_component<RectTransform>())
            return rt.anchors->place(reference_rect(*parent));
    return rt.anchors->place(ui_canvas(rt.engine()));
}

Rect screen_rect(const RectTransform& rt) {
    const Rect r = reference_rect(rt);
    const float s = ui_scale(rt.engine());
    if (s == 1) return r;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace hp
