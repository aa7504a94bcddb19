#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The garage's orbit camera: turned round its target by dragging one finger,
// zoomed by pinching or the mouse wheel. Angles in degrees; the pitch stays
// within yMinLimit..yMaxLimit.
class CameraMove : public Behaviour {
  public:
    Ref<Transform> target;
    float distance = 1.5f;
    int cameraSpeed = 5;
    float xSpeed = 175;
    float ySpeed = 75;
    float pinchSpeed = 0;
    float lastDist = 0;
    float curDist = 0;
    int yMinLimit = 10;
    int yMaxLimit = 80;
    int xLimMin = -90;  // not read
    int xLimMax = 140;  // not read
    float minDistance = 0.5f;
    float maxDistance = 1.5f;
    float x = 0;  // yaw
    float y = 0;  // pitch
    Touch touch{};
    bool canDrag = false;
    bool isGarage = false;
    float newXValue = -15;
    float yOffset = 0;

    void start() override;
    void late_update() override;

    // Brings the angle into -360..360 by one turn, then clamps it to min..max.
    static float ClampAngle(float angle, float min, float max);

    static void reflect(TypeBuilder<CameraMove>& t);

  private:
    Sequence Begin();
    void Zoom(const Input& input);
    void Drag(const Input& input);
};

}  // namespace hp
