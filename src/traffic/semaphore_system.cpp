/*
 * Gives the signal controllers their common part: it passes the trigger events of the junction
 * volume on to the vehicles' inside flag, and registers the shared settings, blink state and cycle
 * steps by name.
 */
#include "traffic/semaphore_system.hpp"

#include "platform/reflect/type_registry.hpp"
#include "traffic/blink_fields.hpp"
#include "traffic/junction_flags.hpp"

namespace hp {

// Writes the same flag again on each stay event; of the two handlers here only the exit one clears
// it.
void SemaphoreSystem::on_trigger_stay(Collider& other) {
    set_vehicle_inside_junction(other, true);
}

void SemaphoreSystem::on_trigger_exit(Collider& other) {
    set_vehicle_inside_junction(other, false);
}

void SemaphoreSystem::reflect(TypeBuilder<SemaphoreSystem>& t) {
    t.field("flickType", &SemaphoreSystem::flickType);
    reflect_blink(t, &SemaphoreSystem::blink);
    t.field("allPeopleLights", &SemaphoreSystem::allPeopleLights)
        .field("greenTime", &SemaphoreSystem::greenTime)
        .field("yellowTime", &SemaphoreSystem::yellowTime)
        .field("redTime", &SemaphoreSystem::redTime)
        .field("peopleTime", &SemaphoreSystem::peopleTime)
        .field("flickRate", &SemaphoreSystem::blink, &SignalBlink::flickRate)
        .field("maxFlickCount", &SemaphoreSystem::blink, &SignalBlink::maxFlickCount);
    // These are pointers to virtual methods, so a call through them runs the derived controller's
    // override.
    t.op("SetFlow", &SemaphoreSystem::SetFlow)
        .op("ChangeSemaphoreState", &SemaphoreSystem::ChangeSemaphoreState)
        .op("StartFlick", &SemaphoreSystem::StartFlick)
        .op("Flick", &SemaphoreSystem::Flick)
        .op("EndFlick", &SemaphoreSystem::EndFlick);
}

}  // namespace hp
