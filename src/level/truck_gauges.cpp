/*
 * Finds the player's truck and writes its speed and gear to two labels after the frame's updates.
 */
#include "level/truck_gauges.hpp"

#include "driving/input_system.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "level/hud_text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void TruckGauges::late_update() {
    // The search repeats each frame until a tagged object with the vehicle controller turns up;
    // the labels keep their text meanwhile.
    if (!truck_) {
        GameObject* player = engine().find_with_tag("Player");
        if (!player) return;
        truck_ = player->get_component<VehicleController2017>();
        input_ = player->get_component<InputSystem>();
        if (!truck_) return;
    }
    const VehicleController2017& c = *truck_;
    set_text(speedText, speed_text(c.currentSpeed));
    // Without an input component the truck counts as not reversing.
    set_text(gearText, gear_text(input_ && input_->reversing, c.currentSpeed, c.throttleInput,
                                 c.currentGear));
}

void TruckGauges::reflect(TypeBuilder<TruckGauges>& t) {
    t.field("speedText", &TruckGauges::speedText).field("gearText", &TruckGauges::gearText);
}

}  // namespace hp
