/*
 * Adds blinking lights and a siren to a counted collision, through the hook CollisionSensor calls
 * after the judge's alarm sound.
 */
#include "level/collision_item_car.hpp"

#include "platform/engine/audio.hpp"
#include "platform/engine/render.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void CollisionItemCar::after_alarm() {
    start_sequence(AlarmBlink());
    if (auto* siren = game_object().get_component<AudioSource>()) siren->Play();
}

Sequence CollisionItemCar::AlarmBlink() {
    while (true) {
        // Each light is flipped from its own current state, so lights that start in opposite
        // states keep alternating.
        for (const Ref<Light>& light : AlarmLights)
            if (light) light->set_enabled(!light->enabled());
        co_await wait_seconds(AlarmDelay);
    }
}

void CollisionItemCar::reflect(TypeBuilder<CollisionItemCar>& t) {
    t.field("AlarmLights", &CollisionItemCar::AlarmLights)
        .field("AlarmDelay", &CollisionItemCar::AlarmDelay)
        .op("AlarmBlink", 0,
            [](CollisionItemCar& c, std::span<const Value>) { c.start_sequence(c.AlarmBlink()); });
}

}  // namespace hp
