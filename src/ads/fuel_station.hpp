#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/rewarded_video_controller.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

class AudioSource;
class Collider;
class VehicleController;

// A fuel stop. Anything entering its trigger volume shows the fuel menu and
// the first vehicle in is registered; any vehicle leaving clears the
// registration, and anything leaving hides the menu. The menu sells fuel for
// coins (`bir`, `iki`, `uc`) and gives 100 units for a watched video (its own
// ad unit, `fuelRewardedUnitId`). Each refuel plays `cash` and restarts the
// registered vehicle's engine; fuel is added without a cap (the vehicle cuts
// it to its tank at its next physics step).
class FuelStation : public RewardedVideoController {
  public:
    Ref<VehicleController> targetVehicle;
    Ref<GameObject> fuelmenu;
    Ref<AudioSource> cash;
    std::string totalMoneyKey;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    // 20 fuel for 100 coins, 50 for 200, 100 for 400.
    void bir();
    void iki();
    void uc();

    static void reflect(TypeBuilder<FuelStation>& t);

  protected:
    std::string_view unit_setting() const override;

  private:
    void OyuncuyuOdullendir(const AdReward& reward) override;
    void buy(std::int32_t price, float fuel);
    void refuel(float fuel);
};

}  // namespace hp
