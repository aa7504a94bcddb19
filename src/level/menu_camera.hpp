#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// A menu camera that switches its own object off in the garage scene.
class MenuCamera : public Behaviour {
  public:
    void start() override;

    static void reflect(TypeBuilder<MenuCamera>& t);
};

}  // namespace hp
