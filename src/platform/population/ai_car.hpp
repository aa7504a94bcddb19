#pragma once

#include "platform/population/route_vehicle.hpp"

namespace hp {

// An AI car of the crowd-and-traffic population (its colliders are tagged "Car").
class AICar : public RouteVehicle {};

}  // namespace hp
