#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Text;
class InputSystem;
class VehicleController2017;

// The speed (km/h) and the gear of the player's truck over the level's view.
// The truck is spawned at run time, so the gauges find the object tagged
// "Player" themselves, and again once it is gone.
class TruckGauges : public Behaviour {
  public:
    Ref<Text> speedText;
    Ref<Text> gearText;

    void late_update() override;

    static void reflect(TypeBuilder<TruckGauges>& t);

  private:
    Ref<VehicleController2017> truck_;
    Ref<InputSystem> input_;
};

}  // namespace hp
