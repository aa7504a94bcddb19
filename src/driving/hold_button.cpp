/*
 * Turns pointer presses into a held flag, and the flag into one round of onHold calls per frame.
 * The pointer events only set the flag; update makes the calls.
 */
#include "driving/hold_button.hpp"

#include "platform/engine/ui_events.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void HoldButton::start() {
    EventTrigger& trigger = EventTrigger::on(game_object());
    trigger.pointer_down.subscribe(*this, [this](Vec2) { held = true; });
    trigger.pointer_up.subscribe(*this, [this](Vec2) { held = false; });
}

void HoldButton::update() {
    if (held) onHold.invoke();
}

void HoldButton::reflect(TypeBuilder<HoldButton>& t) {
    t.field("onHold", &HoldButton::onHold).field("held", &HoldButton::held);
}

}  // namespace hp
