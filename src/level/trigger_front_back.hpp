#pragma once

#include "level/trigger_type.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;

// An end trigger of the parking place: sets the judge's front or back flag
// while the truck's end collider (tagged "Front" or "Back") is inside.
class TriggerFrontBack : public Behaviour {
  public:
    Ref<GameObject> finish;
    Ref<ParkingManager> manager;
    TriggerType triggerType = TriggerType::Front;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    static void reflect(TypeBuilder<TriggerFrontBack>& t);

  private:
    void set_flag(Collider& other, bool value);
};

}  // namespace hp
