#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Transform;

// Shows the parking place and moves a target object to a randomly chosen
// spot, 2 seconds of game time after it starts. Kept switched off in a scene,
// it waits for the trailer hitch to switch it on; the delay counts from then.
class geciktirpark : public Behaviour {
  public:
    std::vector<Ref<Transform>> Spawnyerler;
    Ref<Transform> Vehicle;
    Ref<GameObject> parkyer;

    void start() override;

    static void reflect(TypeBuilder<geciktirpark>& t);

  private:
    Sequence Place();
};

}  // namespace hp
