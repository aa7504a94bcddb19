#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
class Collider;
class VehicleController;

// The fuel stop: registers the first vehicle that enters its volume (any
// vehicle leaving clears it) and sells fuel for coins from three controls.
// A sale the stored balance covers takes the price, fills the registered
// vehicle, if any, and starts its engine, and plays the till.
class fueloyun : public Behaviour {
  public:
    Ref<VehicleController> targetVehicle;
    float refillSpeed = 1;
    Ref<GameObject> fuelmenu;
    Ref<AudioSource> cash;
    std::int32_t totalMoney = 0;
    std::string totalMoneyKey;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    void bir();  // 100 coins, 20 fuel
    void iki();  // 200 coins, 50 fuel
    void uc();   // 400 coins, 100 fuel

    static void reflect(TypeBuilder<fueloyun>& t);

  private:
    void sell(std::int32_t price, float fuel);
};

}  // namespace hp
