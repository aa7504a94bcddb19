#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class CameraMove;

// Switches the garage orbit camera's dragging on and off.
class DragCamera : public Behaviour {
  public:
    static constexpr const char* kOrbitCamera = "Camera-4-Orbit";

    Ref<CameraMove> cm;

    void start() override;
    void EnableDrag(bool on);

    static void reflect(TypeBuilder<DragCamera>& t);

  private:
    Sequence FindOrbit();
};

}  // namespace hp
