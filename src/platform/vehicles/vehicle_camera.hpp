#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Transform;

// The vehicle-physics package's third-person camera: after every frame's
// updates it eases the object (which carries the Camera) towards a point
// `distance` metres behind and `height` metres above its target, along the
// target's heading, and looks at the target. `smoothing` is the rate of the
// easing per second; 0 follows at once. Without a target or a Camera on its
// object it does nothing (the distance is kept).
class VehicleCamera : public Behaviour {
  public:
    Ref<Transform> target;
    float distance = 10;
    float height = 3.5f;
    float smoothing = 4;

    void late_update() override;

    static void reflect(TypeBuilder<VehicleCamera>& t);
};

}  // namespace hp
