#include "platform/engine/ui_check.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/ui_events.hpp"
#include "platform/engine/ui_pointer.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp {

namespace {

// Half a pixel of slack: neighbours that share an edge do not overlap.
constexpr float kSlack = 0.5f;

Rect normalised(const Rect& r) {
    return {std::min(r.x, r.x + r.width), std::min(r.y, r.y + r.height), std::abs(r.width),
            std::abs(r.height)};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

bool inside(const Rect& r, const Rect& screen) {
    return r.x >= screen.x - kSlack && r.y >= screen.y - kSlack &&
           r.x + r.width <= screen.x + screen.width + kSlack &&
           r.y + r.height <= screen.y + screen.height + kSlack;
}

bool within(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

std::string rect_text(const Rect& r) {
    auto n = [](float v) { return std::to_string(std::lround(v)); };
    return "[" + n(r.x) + ", " + n(r.y) + ", " + n(r.width) + ", " + n(r.height) + "]";
}

bool part_of_a_control(const GameObject& o) {
    for (const GameObject* c = &o; c; c = c->parent())
        if (takes_pointer(*c)) return true;
    return false;
}

// A blocker drawn over the button at that point (not part of a control).
const GameObject* blocker_over(const Engine& engine, const GameObject& button, Vec2 point) {
    auto objects = engine.all_objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const GameObject* o = *it;
        if (o == &button) return nullptr;
        if (widget_contains(*o, point) && blocks_pointer(*o) && !part_of_a_control(*o)) return o;
    }
    return nullptr;
}

// An enabled trigger marked as a drag area: the controls drawn after it lie
// over it on purpose.
bool drag_area(const GameObject& o) {
    for (const EventTrigger* t : o.get_components<EventTrigger>())
        if (t->enabled() && t->dragArea) return true;
    return false;
}

bool interactable_button(const GameObject& o) {
    for (const Button* b : o.get_components<Button>())
        if (b->can_click()) return true;
    return false;
}

}  // namespace

std::vector<std::string> unreachable_buttons(const Engine& engine) {
    std::vector<std::string> out;
    for (GameObject* o : buttons_in_reading_order(engine)) {
        if (!interactable_button(*o) || !o->get_component<RectTransform>()) continue;
        const Reach r = reach_of(engine, *o);
        if (r.reached) continue;
        // Under a blocker (a dialog's backdrop, with the dialog's own
        // controls over it, or a lock), the press must not reach the button:
        // the routing stops it there or gives it to the dialog.
        if (const GameObject* blocker = blocker_over(engine, *o, r.centre)) {
            if (r.hit.control == o)
                out.push_back(o->path() + ": under the blocker " + blocker->path() +
                              ", yet the press goes to it");
            continue;
        }
        out.push_back(o->path() + ": a click at its centre reaches " + r.instead);
    }
    return out;
}

std::vector<std::string> layout_problems(const Engine& engine) {
    struct Control {
        const GameObject* object;
        Rect rect;
    };
    std::vector<Control> controls;
    for (GameObject* o : engine.all_objects()) {
        if (!o->active_in_hierarchy() || !takes_pointer(*o)) continue;
        const RectTransform* rt = o->get_component<RectTransform>();
        if (!rt || !rt->enabled() || !reach_of(engine, *o).reached) continue;
        controls.push_back({o, normalised(screen_rect(*rt))});
    }
    std::vector<std::string> out;
    const Rect screen = screen_area(engine);
    for (const Control& c : controls)
        if (!inside(c.rect, screen))
            out.push_back(c.object->path() + " " + rect_text(c.rect) + " leaves the screen");
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            if (within(*a.object, *b.object) || within(*b.object, *a.object)) continue;
            // `a` comes first in creation order, so it is drawn under `b`.
            if (drag_area(*a.object)) continue;
            if (overlap(a.rect, b.rect))
                out.push_back(a.object->path() + " " + rect_text(a.rect) + " and " +
                              b.object->path() + " " + rect_text(b.rect) + " overlap");
        }
    return out;
}

}  // namespace hp
