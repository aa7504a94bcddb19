#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The fuel a level gives its truck. Trucks come with a full tank, so a level
// that wants the player to stop for fuel sets less here: once the spawner has
// placed the truck (the object tagged "Player" with the vehicle package's
// controller), its tank is set to `fuelAmount` (at most its capacity), fuel
// use is switched on, and `fuelConsumption` (when above 0) and
// `outOfFuelMenu` (when set) replace the truck's own. Applied once, in the
// first frame that finds the truck.
class StartFuel : public Behaviour {
  public:
    float fuelAmount = 10;
    float fuelConsumption = 0;  // per second at full engine speed; 0 keeps the truck's
    Ref<GameObject> outOfFuelMenu;

    void update() override;
    bool applied() const { return applied_; }

    static void reflect(TypeBuilder<StartFuel>& t);

  private:
    bool applied_ = false;
};

}  // namespace hp
