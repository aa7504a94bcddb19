/*
 * Scales the spin by frame time: a `rotation` of 90 turns 1.8 degrees in a 0.02-second frame.
 */
#include "menus/effect_rotate.hpp"

#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void EffectRotate::update() {
    if (singleTransform) singleTransform->rotate(rotation * delta_time());
}

void EffectRotate::reflect(TypeBuilder<EffectRotate>& t) {
    t.field("rotation", &EffectRotate::rotation);
}

}  // namespace hp
