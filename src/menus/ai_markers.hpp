#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Markers of the vehicle-physics package's computer-driven cars, placed in the
// city scene. They have no behaviour of their own.

// A trigger zone: an AI driver entering it slows to `targetSpeed`.
class AIBrakeZone : public Behaviour {
  public:
    float targetSpeed = 50;

    static void reflect(TypeBuilder<AIBrakeZone>& t);
};

// A point on an AI route.
class AIWaypoint : public Behaviour {};

}  // namespace hp
