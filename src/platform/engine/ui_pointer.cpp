/*
 * Finds what lies under a screen point and turns pointer events into trigger notifications and
 * button clicks. Hit tests walk the engine's objects from last to first, so the later object wins.
 * A Down fixes the target of its pointer id in `presses_`; Move and Up then work from that stored
 * press instead of testing for a new target. Up drops the press, tells the triggers, and tests the
 * point again to decide whether the buttons click.
 */
#include "platform/engine/ui_pointer.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/ui_events.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp {

namespace {

template <class C>
bool any_enabled(const GameObject& o) {
    for (auto* c : o.get_components<C>())
        if (c->is_active_and_enabled()) return true;
    return false;
}

bool hit(const GameObject& o, Vec2 point) {
    return widget_contains(o, point);
}

GameObject* handler_at(const Engine& engine, Vec2 point) {
    return pointer_hit(engine, point).control;
}

// The Ref is tested before it is dereferenced, as the object may be gone by the time an event or
// the next handler comes.
bool live(const Ref<GameObject>& r) {
    return r && r->active_in_hierarchy();
}

}  // namespace

bool takes_pointer(const GameObject& o) {
    return any_enabled<EventTrigger>(o) || any_enabled<Button>(o) || any_enabled<Slider>(o) ||
           any_enabled<InputField>(o);
}

bool blocks_pointer(const GameObject& o) {
    for (auto* i : o.get_components<Image>())
        if (i->raycastTarget && i->is_active_and_enabled()) return true;
    return false;
}

bool widget_contains(const GameObject& o, Vec2 point) {
    if (!o.active_in_hierarchy()) return false;
    for (auto* r : o.get_components<RectTransform>())
        if (r->enabled() && screen_rect(*r).contains(point)) return true;
    return false;
}

GameObject* widget_at(const Engine& engine, Vec2 point) {
    auto objects = engine.all_objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (hit(**it, point)) return *it;
    return nullptr;
}

PointerHit pointer_hit(const Engine& engine, Vec2 point) {
    auto objects = engine.all_objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* o = *it;
        if (!hit(*o, point)) continue;
        // The climb starts at the hit object itself and does not test the parents' rectangles, so
        // a caption that sticks out of its button still presses the button there.
        for (GameObject* c = o; c; c = c->parent())
            if (takes_pointer(*c)) return {c, nullptr};
        // Comes after the climb, so an image inside a control counts as that control and does not
        // block.
        if (blocks_pointer(*o)) return {nullptr, o};
    }
    return {};
}

// The result points into `presses_`, so it holds only until the vector changes.
PointerRouter::Press* PointerRouter::find(int id) {
    auto it =
        std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
    return it == presses_.end() ? nullptr : &*it;
}

GameObject* PointerRouter::pressed(int id) const {
    for (const Press& p : presses_)
        if (p.id == id) return p.target.get();
    return nullptr;
}

bool PointerRouter::holds(const GameObject& object) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&](const Press& p) { return p.target.get() == &object; });
}

void PointerRouter::deliver(Engine& engine, std::span<const PointerEvent> events) {
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                down(engine, e);
                break;
            case PointerEvent::Kind::Move:
                move(e);
                break;
            case PointerEvent::Kind::Up:
                up(engine, e);
                break;
        }
    }
}

void PointerRouter::down(Engine& engine, const PointerEvent& e) {
    GameObject* target = handler_at(engine, e.position);
    // A Down for an id still held overwrites its entry, which keeps one press per id. The press is
    // stored before the handlers run, so pressed() and holds() already report it to them, and it
    // is stored even when nothing was hit.
    if (Press* p = find(e.id))
        *p = {e.id, target, e.position};
    else
        presses_.push_back({e.id, target, e.position});
    if (!target) return;
    // Handlers may destroy the object or add triggers: hold it by Ref.
    Ref<GameObject> held = target;
    for (auto* t : target->get_components<EventTrigger>()) {
        if (!live(held)) break;
        t->notify_down(e.position);
    }
}

void PointerRouter::move(const PointerEvent& e) {
    Press* p = find(e.id);
    if (!p) return;
    Vec2 delta = e.position - p->last;
    // Updated even when the target is inactive, so a target that is switched on again gets the
    // latest step and not one large jump. With `last` at x = 10, a move to 14 gives a delta of 4.
    p->last = e.position;
    Ref<GameObject> target = p->target;
    if (!live(target)) return;
    for (auto* t : target->get_components<EventTrigger>()) {
        if (!live(target)) break;
        t->notify_drag(e.position, delta);
    }
}

void PointerRouter::up(Engine& engine, const PointerEvent& e) {
    Press* p = find(e.id);
    if (!p) return;
    Ref<GameObject> target = p->target;
    // Dropped before the handlers run: during pointer_up and the click, pressed() and holds() no
    // longer report this press. `target` is a copy because `p` is invalid from here on.
    std::erase_if(presses_, [&](const Press& x) { return x.id == e.id; });
    if (!live(target)) return;
    for (auto* t : target->get_components<EventTrigger>()) {
        if (!live(target)) break;
        t->notify_up(e.position);
    }
    // Tested after the release handlers, which may have moved or covered the widget. A release
    // over the button's caption still clicks, since the hit resolves to the button; one elsewhere
    // has told the triggers but clicks nothing.
    if (!live(target) || handler_at(engine, e.position) != target.get()) return;
    for (auto* b : target->get_components<Button>()) {
        if (!live(target)) break;
        b->click();
    }
}

}  // namespace hp
