#pragma once

#include "platform/population/route_vehicle.hpp"

namespace hp {

// An AI cyclist of the population (its colliders are tagged "Bcycle"): a
// slower, shorter vehicle that obeys the lights like a car.
class AICyclist : public RouteVehicle {
  public:
    AICyclist() {
        maxSpeed = 5;
        acceleration = 1.5f;
        braking = 3;
        length = 1.8f;
        followGap = 1;
    }
};

}  // namespace hp
