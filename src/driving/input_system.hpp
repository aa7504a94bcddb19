#pragma once

#include <memory>
#include <string_view>

#include "driving/input_type.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
struct Sprite;
class Image;
class CameraManager;
class SteeringWheel;
class VehicleController;
class VehicleController2017;

// The truck's driving input: keyboard, on-screen pedals and buttons, the
// on-screen steering wheel or tilting the phone, handed to the scene's drive
// controller every frame (or, in a scene without one, to the vehicle-physics
// package's controller on the same object: throttle, hand brake as the
// brake, steering). It also sounds the horn and switches cameras. The
// pause menu reads `controllType`.
//
// When the front end reports how the player drives (ControlScheme), that
// scheme replaces the scene's `controllType` from the start and follows each
// change; in a headless run nothing reports one and the scene's stands.
class InputSystem : public Behaviour {
  public:
    // The horn is found by its registered type name, so that the input needs
    // nothing of the garage's code; it takes the operations below.
    static constexpr std::string_view kHornType = "VehicleHorn";
    static constexpr std::string_view kHornOn = "HornOn";
    static constexpr std::string_view kHornOff = "HornOff";

    InputType controllType = InputType::Keyboard;
    Ref<VehicleController2017> controller;
    Ref<VehicleController> packageController;
    float motorInput = 0;
    float steerInput = 0;
    bool handBrake = false;
    bool reversing = false;
    Ref<Image> reverseImage;
    std::shared_ptr<Sprite> reverseOffSprite, reverseOnSprite;
    Ref<SteeringWheel> steeringWheel;
    bool sWheelControl = false;
    Ref<GameObject> sWheel, arrowKeys;
    float accelSensibility = 0;
    float accelSmooth = 0;
    Vec3 curAc{};
    float GetAxisH = 0;
    bool accelInput = false;
    Ref<Behaviour> hornComponent;
    Ref<CameraManager> camManager;

    void awake() override;
    void start() override;
    void update() override;

    // Takes the device's scheme now, and its changes from now on (once).
    void follow_device_scheme();

    void Throttle();
    void ThrottleRelease();
    void Steer(bool right);
    void SteerRelease();
    void Brake(bool on);
    void ToggleReversing();

    static void reflect(TypeBuilder<InputSystem>& t);

  private:
    bool following_scheme_ = false;
    Sequence Begin();
    void ReadKeyboard();
    void Horn(std::string_view operation);
};

}  // namespace hp
