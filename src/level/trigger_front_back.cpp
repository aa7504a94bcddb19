/*
 * Turns colliders crossing one end of the parking place into a flag on the manager. Entering and
 * leaving share `set_flag`, differing only in the value they pass.
 */
#include "level/trigger_front_back.hpp"

#include "level/parking_manager.hpp"
#include "platform/engine/collider.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void TriggerFrontBack::on_trigger_enter(Collider& other) {
    // Needs no manager, so `finish` appears even when `set_flag` returns early.
    if (other.game_object().compare_tag("Player")) show(finish, true);
    set_flag(other, true);
}

void TriggerFrontBack::on_trigger_exit(Collider& other) {
    // `finish` stays shown.
    set_flag(other, false);
}

// Type and tag must agree: a Front trigger touched by a "Back" collider changes neither flag.
void TriggerFrontBack::set_flag(Collider& other, bool value) {
    if (!manager) return;
    const GameObject& o = other.game_object();
    if (triggerType == TriggerType::Front && o.compare_tag("Front")) manager->tFront = value;
    if (triggerType == TriggerType::Back && o.compare_tag("Back")) manager->tBack = value;
}

void TriggerFrontBack::reflect(TypeBuilder<TriggerFrontBack>& t) {
    t.field("finish", &TriggerFrontBack::finish)
        .field("manager", &TriggerFrontBack::manager)
        .field("triggerType", &TriggerFrontBack::triggerType);
}

}  // namespace hp
