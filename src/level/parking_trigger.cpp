/*
 * Turns trigger contacts into the judge's place flags. Each stay callback raises the flag picked
 * by tNum and the exit callback lowers it, both through one shared filter on the collider's tag
 * and on the judge still being there.
 */
#include "level/parking_trigger.hpp"

#include "level/parking_manager.hpp"
#include "platform/engine/collider.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void ParkingTrigger::on_trigger_stay(Collider& other) {
    set_flag(other, true);
}

void ParkingTrigger::on_trigger_exit(Collider& other) {
    // If the truck leaves while the trailer is still inside, the flag drops here and the trailer's
    // next stay callback raises it again.
    set_flag(other, false);
}

void ParkingTrigger::set_flag(Collider& other, bool value) {
    const GameObject& o = other.game_object();
    if (!o.compare_tag("Player") && !o.compare_tag("Trailer")) return;
    if (!tManager) return;
    ParkingManager& judge = *tManager;
    switch (tNum) {
        case 1:
            judge.t0 = value;
            break;
        case 2:
            judge.t1 = value;
            break;
        case 3:
            judge.t2 = value;
            break;
        case 4:
            judge.t3 = value;
            break;
        default:
            break;
    }
}

void ParkingTrigger::reflect(TypeBuilder<ParkingTrigger>& t) {
    t.field("tNum", &ParkingTrigger::tNum).field("tManager", &ParkingTrigger::tManager);
}

}  // namespace hp
