#include "traffic/tl_graphics_control.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void TLGraphicsControl::awake() {}

void TLGraphicsControl::ChangeGreen(bool) {}

void TLGraphicsControl::ChangeRed(bool) {}

void TLGraphicsControl::ChangeGreenEmission(bool) {}

void TLGraphicsControl::reflect(TypeBuilder<TLGraphicsControl>& t) {
    t.op("ChangeGreen", &TLGraphicsControl::ChangeGreen)
        .op("ChangeRed", &TLGraphicsControl::ChangeRed)
        .op("ChangeGreenEmission", &TLGraphicsControl::ChangeGreenEmission);
}

}  // namespace hp
