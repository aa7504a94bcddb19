/*
 * Adds the vehicle behaviours to a type registry under their names, once per registry.
 */
#include "platform/vehicles/register_vehicle_types.hpp"

#include "platform/reflect/type_registry.hpp"
#include "platform/vehicles/trailer.hpp"
#include "platform/vehicles/vehicle_camera.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp {

void register_vehicle_types(TypeRegistry& r) {
    // The types are added together, so finding the first one means the whole group is there.
    if (r.find("VehicleController")) return;
    r.add<VehicleController, Behaviour>("VehicleController");
    r.add<Trailer, Behaviour>("Trailer");
    r.add<VehicleCamera, Behaviour>("VehicleCamera");
}

}  // namespace hp
