#pragma once

#include "driving/camera_mode.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class RigidBody;

// The chase camera of a level: behind and above the truck, swinging round
// after it the faster it goes. Near for the truck alone, far with a trailer.
// On entry into its scene it reloads the scene once (the "Loaded" marker).
class SmoothFollow : public Behaviour {
  public:
    static constexpr float kAspect = 16.0f / 9.0f;

    CameraMode cameraMode = CameraMode::NonTrailer;
    Ref<Transform> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;  // recomputed every frame from the truck's speed
    Vec3 offset{};              // look-at offset in the truck's yaw frame
    Ref<RigidBody> CarRigidBody;
    float nonTrailerHeight = 3.2f;
    float withTrailerHeight = 7.25f;
    float nonTrailerDistance = 10.76f;
    float withTrailerDistance = 25.71f;

    void start() override;
    void late_update() override;

    void UpdateCameraMode(CameraMode mode);

    static void reflect(TypeBuilder<SmoothFollow>& t);

  private:
    Sequence Begin();
    void ApplyResolution();
};

}  // namespace hp
