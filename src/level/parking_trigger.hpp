#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;

// A place trigger of the parking place: holds one of the judge's place flags
// true while the truck or its trailer stays in the volume.
class ParkingTrigger : public Behaviour {
  public:
    // 1 -> t0, 2 -> t1, 3 -> t2, 4 -> t3; any other value drives no flag.
    std::int32_t tNum = 0;
    Ref<ParkingManager> tManager;

    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    static void reflect(TypeBuilder<ParkingTrigger>& t);

  private:
    void set_flag(Collider& other, bool value);
};

}  // namespace hp
