#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Turns its object about the world's vertical axis at 5 degrees per second of
// game time, however the object itself is tilted (a turntable).
class GroundRotate : public Behaviour {
  public:
    static constexpr float kDegreesPerSecond = 5;

    Ref<Transform> localTransform;

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<GroundRotate>& t);
};

}  // namespace hp
