#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Spins its object about its own axes: `dir` × `speed` degrees per second of
// game time, as Euler angles.
class Rotator : public Behaviour {
  public:
    Ref<Transform> target;
    Vec3 dir{};
    float speed = 100;

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<Rotator>& t);
};

}  // namespace hp
