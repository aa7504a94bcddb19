#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The main menu's turntable: at set-up it puts a copy of the chosen truck
// ("TruckID", the garage's catalog order) on its own object, so the truck
// turns with it. A "TruckID" outside the list shows the nearest truck.
class ShowroomTruck : public Behaviour {
  public:
    std::vector<PrefabRef> trucks;

    void start() override;

    static void reflect(TypeBuilder<ShowroomTruck>& t);
};

}  // namespace hp
