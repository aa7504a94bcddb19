#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class VehicleController2017;

// Applies the chosen truck's upgrade levels to the drive controller on its
// own object before the truck's first frame: entry k of each table is the
// value for level k (eleven entries). Scenes whose names contain "Garage" or
// "Menu" keep the model's own values.
class UpgradeLoader : public Behaviour {
  public:
    std::vector<float> enginePower;
    std::vector<float> maxSpeed;
    std::vector<float> brakeUpgrade;
    Ref<VehicleController2017> truck;

    void start() override;

    static void reflect(TypeBuilder<UpgradeLoader>& t);

  private:
    // Entry `level` of `table` into `target`; a level beyond a short table is
    // logged and leaves `target` as it is.
    void apply(const std::vector<float>& table, int level, float& target, const char* what);
};

}  // namespace hp
