#pragma once

#include "level/collision_sensor.hpp"

namespace hp {

class T_Money;

// Sensor on an obstacle: a counted collision also costs the collision
// penalty through the wallet.
class CollisionItem : public CollisionSensor {
  public:
    Ref<T_Money> sistem;

    static void reflect(TypeBuilder<CollisionItem>& t);

  protected:
    void before_alarm() override;
};

}  // namespace hp
