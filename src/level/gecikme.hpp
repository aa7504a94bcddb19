#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Transform;

// Places one randomly chosen vehicle at one randomly chosen spawn point, 2
// seconds of game time after it starts. Both picks are made at the start and
// are independent of each other.
class gecikme : public Behaviour {
  public:
    std::vector<Ref<Transform>> Spawnyerler;
    std::vector<PrefabRef> Vehicle;

    void start() override;

    static void reflect(TypeBuilder<gecikme>& t);

  private:
    Sequence Place();
};

}  // namespace hp
