#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;

// What the obstacle and parked-car sensors share: a contact with the truck
// counts one collision for the judge, then further contacts are ignored for
// 3 seconds; the fourth counted collision fails the level.
class CollisionSensor : public Behaviour {
  public:
    Ref<ParkingManager> triggerManager;
    // True during the block after a counted contact.
    bool CanCollid = false;

    void start() override;
    void on_collision_enter(const Collision& collision) override;

    static void reflect(TypeBuilder<CollisionSensor>& t);

  protected:
    // Right after the judge's alarm sound of a counted contact.
    virtual void after_alarm() {}
    // Before the alarm (the obstacle's coin penalty).
    virtual void before_alarm() {}

  private:
    Sequence Unblock();
    void fail_level(ParkingManager& judge);
};

}  // namespace hp
