#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// An AI car of the crowd-and-traffic population. The traffic lights mark it
// while it is inside a junction or a stop zone; the car reads the flag when it
// decides whether a light applies to it.
class AICar : public Behaviour {
  public:
    bool insideJunction = false;

    static void reflect(TypeBuilder<AICar>& t);
};

}  // namespace hp
