#pragma once

namespace hp {

class TypeRegistry;

// The vehicle-physics package stand-in: controller with fuel, trailer, vehicle camera.
void register_vehicle_types(TypeRegistry& registry);

}  // namespace hp
