#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Creates the chosen truck ("TruckID") of a level at a random spawn point when
// its object is created, unless the scene already holds a "Player". An engine's
// SpawnChoice (spawn_choice.hpp) names the spawn point instead.
class VehicleLoader : public Behaviour {
  public:
    std::vector<Ref<Transform>> Spawnyerler;
    // By truck index, in the order of the garage catalog.
    std::vector<PrefabRef> Vehicle;

    void awake() override;

    static void reflect(TypeBuilder<VehicleLoader>& t);
};

}  // namespace hp
