#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Image;
class RectTransform;

// The on-screen steering wheel: turned by dragging a finger round its centre,
// held within ± maximumSteeringAngle, and turning back to the middle once
// released. Angles in degrees, positive to the right.
class SteeringWheel : public Behaviour {
  public:
    // Touches this close to the centre (pixels) do not turn the wheel.
    static constexpr float kDeadCentre = 20;

    Ref<Image> UI_Element;
    Ref<RectTransform> rectT;
    Vec2 centerPoint{};
    float maximumSteeringAngle = 200;
    float wheelReleasedSpeed = 200;  // degrees per second
    float wheelAngle = 0;
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;

    void start() override;
    void update() override;

    // -1..1.
    float GetClampedValue() const;
    float GetAngle() const { return wheelAngle; }

    void PressEvent(Vec2 position);
    void DragEvent(Vec2 position);
    void ReleaseEvent(Vec2 position);

    static void reflect(TypeBuilder<SteeringWheel>& t);
};

}  // namespace hp
