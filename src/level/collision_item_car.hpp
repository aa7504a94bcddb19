#pragma once

#include <vector>

#include "level/collision_sensor.hpp"

namespace hp {

class Light;

// Sensor on a parked car: a counted collision sets off the car's alarm, its
// lights blinking every `AlarmDelay` seconds until the car is removed.
class CollisionItemCar : public CollisionSensor {
  public:
    std::vector<Ref<Light>> AlarmLights;
    float AlarmDelay = 1.0f;

    Sequence AlarmBlink();

    static void reflect(TypeBuilder<CollisionItemCar>& t);

  protected:
    void after_alarm() override;
};

}  // namespace hp
