#pragma once

#include <memory>

#include "driving/input_type.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
struct AudioClip;
struct Sprite;
class Image;

// The truck's driving input: keyboard, on-screen controls or tilt, handed to
// the drive controller every frame. The pause menu reads `controllType`.
//
// Only its fields are here so far; the reading of the sources comes with the
// drive controller. The component references to the drive controller,
// steering wheel, horn and camera switcher are typed as plain behaviours
// until those classes exist.
class InputSystem : public Behaviour {
  public:
    InputType controllType = InputType::Keyboard;
    Ref<Behaviour> controller;
    float motorInput = 0;
    float steerInput = 0;
    bool handBrake = false;
    bool reversing = false;
    Ref<Image> reverseImage;
    std::shared_ptr<Sprite> reverseOffSprite, reverseOnSprite;
    Ref<Behaviour> steeringWheel;
    bool sWheelControl = false;
    Ref<GameObject> sWheel, arrowKeys;
    float accelSensibility = 0;
    float accelSmooth = 0;
    Vec3 curAc{};
    float GetAxisH = 0;
    bool accelInput = false;
    Ref<Behaviour> hornComponent;
    Ref<Behaviour> camManager;

    static void reflect(TypeBuilder<InputSystem>& t);
};

}  // namespace hp
