#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class MeshRenderer;

// The base of the small effect behaviours: at creation it takes its object's
// transform and renderer (which may be absent) for its subclasses to move.
class EffectMotionBase : public Behaviour {
  public:
    Ref<Transform> singleTransform;
    Ref<MeshRenderer> singleRenderer;

    void awake() override;

    static void reflect(TypeBuilder<EffectMotionBase>& t);
};

}  // namespace hp
