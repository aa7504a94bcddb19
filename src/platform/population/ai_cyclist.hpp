#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// An AI cyclist of the population; marked like an AI car while it is inside a
// junction or a stop zone.
class AICyclist : public Behaviour {
  public:
    bool insideJunction = false;

    static void reflect(TypeBuilder<AICyclist>& t);
};

}  // namespace hp
