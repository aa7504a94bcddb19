/*
 * Looks for the truck frame by frame, then writes the level's fuel settings into its controller.
 */
#include "level/start_fuel.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp {

void StartFuel::update() {
    if (applied_) return;
    GameObject* truck = engine().find_with_tag("Player");
    VehicleController* vehicle = truck ? truck->get_component<VehicleController>() : nullptr;
    if (!vehicle) return;
    // With a capacity of 60, an amount of 80 gives 60 and a negative amount gives an empty tank.
    vehicle->fuelAmount = std::clamp(fuelAmount, 0.0f, vehicle->fuelCapacity);
    vehicle->useFuel = true;
    if (fuelConsumption > 0) vehicle->fuelConsumption = fuelConsumption;
    if (outOfFuelMenu) vehicle->outOfFuelMenu = outOfFuelMenu;
    // From here on update returns at once, so fuel burnt or added later is not overwritten.
    applied_ = true;
}

void StartFuel::reflect(TypeBuilder<StartFuel>& t) {
    t.field("fuelAmount", &StartFuel::fuelAmount)
        .field("fuelConsumption", &StartFuel::fuelConsumption)
        .field("outOfFuelMenu", &StartFuel::outOfFuelMenu);
}

}  // namespace hp
