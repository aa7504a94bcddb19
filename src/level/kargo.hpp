#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Collider;
class ParkingManager;
class Transform;

// The cargo loader: counts the rocks (tagged "kaya") that enter its trigger
// volume, each once: its collider goes off and its body turns kinematic, so
// it stays where it is. The rock that completes `kargosayisi` has the judge
// show the success panel; later rocks are ignored.
class kargo : public Behaviour {
  public:
    PrefabRef myPrefab;
    Ref<Transform> objeyeri;
    std::int32_t kargosayisi = 0;

    void start() override;
    void on_trigger_enter(Collider& other) override;

    static void reflect(TypeBuilder<kargo>& t);

  private:
    std::int32_t sayi = 0;
    Ref<ParkingManager> level;
};

}  // namespace hp
