/*
 * Scales the movement by frame time: a `moveby` of 3 along one axis moves 0.06 units in a
 * 0.02-second frame.
 */
#include "menus/effect_move_by.hpp"

#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void EffectMoveBy::update() {
    if (singleTransform)
        singleTransform->translate(singleTransform->transform_direction(moveby * delta_time()));
}

void EffectMoveBy::reflect(TypeBuilder<EffectMoveBy>& t) {
    t.field("moveby", &EffectMoveBy::moveby);
}

}  // namespace hp
