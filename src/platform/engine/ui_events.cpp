/*
 * Finds or adds an object's trigger and passes pointer notifications on, first to the calls bound
 * in the scene, then to code subscribers; a drag has subscribers only.
 */
#include "platform/engine/ui_events.hpp"

#include "platform/engine/game_object.hpp"

namespace hp {

EventTrigger& EventTrigger::on(GameObject& object) {
    if (auto* t = object.get_component<EventTrigger>()) return *t;
    return object.add_component<EventTrigger>();
}

void EventTrigger::notify_down(Vec2 position) {
    if (!is_active_and_enabled()) return;
    onPointerDown.invoke();
    // The check above is made once, so this is raised even if a bound call disabled the trigger.
    pointer_down(position);
}

void EventTrigger::notify_drag(Vec2 position, Vec2 delta) {
    if (!is_active_and_enabled()) return;
    drag(position, delta);
}

void EventTrigger::notify_up(Vec2 position) {
    if (!is_active_and_enabled()) return;
    onPointerUp.invoke();
    pointer_up(position);
}

}  // namespace hp
