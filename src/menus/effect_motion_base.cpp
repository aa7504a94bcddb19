/*
 * Fills both references in `awake`, so a subclass that overrides it must call this version to have
 * them set.
 */
#include "menus/effect_motion_base.hpp"

#include "platform/engine/render.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void EffectMotionBase::awake() {
    singleTransform = transform();
    singleRenderer = game_object().get_component<MeshRenderer>();
}

void EffectMotionBase::reflect(TypeBuilder<EffectMotionBase>& t) {
    t.field("singleTransform", &EffectMotionBase::singleTransform)
        .field("singleRenderer", &EffectMotionBase::singleRenderer);
}

}  // namespace hp
