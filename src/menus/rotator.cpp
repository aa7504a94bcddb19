/*
 * Turns the object's own transform every frame, scaled by frame time.
 */
#include "menus/rotator.hpp"

#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void Rotator::start() {
    // Overwrites whatever target was set through the reflected field.
    target = transform();
}

void Rotator::update() {
    if (target) target->rotate(dir * (speed * delta_time()));
}

void Rotator::reflect(TypeBuilder<Rotator>& t) {
    t.field("target", &Rotator::target).field("dir", &Rotator::dir).field("speed", &Rotator::speed);
}

}  // namespace hp
