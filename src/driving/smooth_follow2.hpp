#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// A simpler chase camera: eases towards a point behind (or ahead of) and
// above the truck and turns towards it.
class SmoothFollow2 : public Behaviour {
  public:
    Ref<Transform> target;
    float distance = 3;
    float height = 3;
    float damping = 5;
    bool smoothRotation = true;
    bool followBehind = true;
    float rotationDamping = 10;
    float offset = 0;  // not read

    void start() override;
    void late_update() override;

    static void reflect(TypeBuilder<SmoothFollow2>& t);
};

}  // namespace hp
