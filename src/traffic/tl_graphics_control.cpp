/*
 * Switches a signal head's red and green lamps through glowing materials that awake caches from
 * the renderers; a full switch also passes the glow image, while blinking changes the glow alone.
 */
#include "traffic/tl_graphics_control.hpp"

#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "traffic/lamp.hpp"

namespace hp {

void TLGraphicsControl::awake() {
    greenMat = lamp::glowing_material(mshG);
    redMat = lamp::glowing_material(mshR);
}

void TLGraphicsControl::ChangeGreen(bool greenState) {
    lamp::set(greenMat.get(), greenG, greenState);
}

void TLGraphicsControl::ChangeRed(bool redState) {
    // A controller's awake may run before this head's, so a missing material is fetched before red
    // is lit.
    if (redState && !redMat) redMat = lamp::glowing_material(mshR);
    lamp::set(redMat.get(), redG, redState);
}

void TLGraphicsControl::ChangeGreenEmission(bool enable) {
    lamp::set_glow(greenMat.get(), enable);
}

void TLGraphicsControl::reflect(TypeBuilder<TLGraphicsControl>& t) {
    t.field("greenMat", &TLGraphicsControl::greenMat)
        .field("redMat", &TLGraphicsControl::redMat)
        .field("greenG", &TLGraphicsControl::greenG)
        .field("redG", &TLGraphicsControl::redG)
        .field("mshG", &TLGraphicsControl::mshG)
        .field("mshR", &TLGraphicsControl::mshR);
    // ChangeGreen is virtual, so calls through this pointer still raise the head kind's event.
    t.op("ChangeGreen", &TLGraphicsControl::ChangeGreen)
        .op("ChangeRed", &TLGraphicsControl::ChangeRed)
        .op("ChangeGreenEmission", &TLGraphicsControl::ChangeGreenEmission);
}

}  // namespace hp
