#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
class FuelStation;
class ParkingManager;
class VehicleController;
class odulsure;

// The failure panel's time video, live only where five more minutes help:
// after the judge's own clock ran out (the judge switched off with its failure
// panel shown, `timeLimit` set; a level timed by the standalone `TimeDown`
// offers nothing, as the grant extends only the judge's clock). Then it creates an `odulsure` on
// its own object (closing the judge's failure panel) and shows `offer`, the control bound to its
// `ac`, once that controller has started. The shared video rewards every live controller, so
// meanwhile the level's fuel-stop video (the `FuelStation` on `fuelStation`, where the level has
// one) is taken down. When the failure panel has closed (the grant) or the judge is gone, the time
// video goes and the fuel stop's video comes back as it was, with the vehicle it held.
class TimeVideoOffer : public Behaviour {
  public:
    Ref<ParkingManager> manager;
    Ref<GameObject> offer;
    Ref<GameObject> fuelStation;

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<TimeVideoOffer>& t);

  private:
    bool timed_out() const;
    void hold_fuel_video();
    void restore_fuel_video();

    Ref<odulsure> video_;
    // The fuel stop's video while it is held down.
    struct HeldStation {
        Ref<VehicleController> targetVehicle;
        Ref<GameObject> fuelmenu;
        Ref<AudioSource> cash;
        std::string totalMoneyKey;
    };
    bool holding_ = false;
    HeldStation held_;
};

}  // namespace hp
