/*
 * Gathers steering, throttle and brake from the device in use and hands them to the truck on every
 * update. awake picks touch or keyboard from the device scheme and follows its changes; Begin then
 * reads the saved control type, shows the matching widgets and finds a vehicle. On-screen buttons
 * write motorInput, steerInput and handBrake through the reflected operations, and update may
 * overwrite these from tilt, wheel or keyboard before it passes them on.
 */
#include "driving/input_system.hpp"

#include <algorithm>

#include "driving/camera_manager.hpp"
#include "driving/steering_wheel.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "platform/vehicles/vehicle_controller.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

// "ControlType" values.
constexpr int kWheelScheme = 0;
constexpr int kButtonScheme = 1;
// The value 2 has no scheme here, so Begin leaves the widgets and flags as they were set.
constexpr int kTiltScheme = 3;

constexpr float kSteerRate = 10;  // on-screen steering buttons, per second

InputType input_type_of(ControlScheme::Device d) {
    return d == ControlScheme::Device::Touch ? InputType::Mobile : InputType::Keyboard;
}

}  // namespace

void InputSystem::awake() {
    follow_device_scheme();
}

void InputSystem::follow_device_scheme() {
    ControlScheme& scheme = engine().service<ControlScheme>();
    // While no device is known yet, controllType keeps its present value and the subscription
    // below supplies the first one.
    if (auto d = scheme.device()) controllType = input_type_of(*d);
    // Guards against subscribing twice if this is called again.
    if (following_scheme_) return;
    following_scheme_ = true;
    scheme.changed.subscribe(*this,
                             [this](ControlScheme::Device d) { controllType = input_type_of(d); });
}

void InputSystem::start() {
    start_sequence(Begin());
}

Sequence InputSystem::Begin() {
    const TypeRegistry& registry = type_registry();
    // The horn is looked up by its registered type name, so this code needs no header for it. An
    // unregistered type leaves hornComponent unchanged.
    if (const TypeInfo* horn = registry.find(kHornType))
        hornComponent = dynamic_cast<Behaviour*>(registry.component_of(game_object(), *horn));
    camManager = game_object().get_component<CameraManager>();

    switch (save_store(engine()).get_int(keys::kControlType)) {
        case kWheelScheme:
            show(sWheel, true);
            show(arrowKeys, false);
            sWheelControl = true;
            break;
        case kButtonScheme:
            show(sWheel, false);
            show(arrowKeys, true);
            break;
        case kTiltScheme:
            show(sWheel, false);
            show(arrowKeys, false);
            accelInput = true;
            break;
        default:
            break;
    }

    co_await end_of_frame();
    // A VehicleController2017 anywhere in the scene is preferred; only without one is a
    // VehicleController on this same object used.
    controller = engine().find_object_of_type<VehicleController2017>();
    if (!controller) packageController = game_object().get_component<VehicleController>();
}

void InputSystem::update() {
    // Until Begin has found a vehicle there is nothing to drive, so no input is read either.
    if (!controller && !packageController) return;
    if (accelInput) {
        const Vec3 acceleration = engine().service<Input>().acceleration();
        // No smoothing time follows the phone at once (and a paused frame,
        // of no duration, cannot turn the reading into 0 / 0).
        const float follow = accelSmooth > 0 ? clamp01(delta_time() / accelSmooth) : 1.0f;
        // With accelSmooth at 0.1 and a frame of 0.02 seconds, the reading moves 0.2 of the way to
        // the new value.
        curAc = lerp(curAc, acceleration, follow);
        GetAxisH = steerInput = std::clamp(accelSensibility * curAc.x, -1.0f, 1.0f);
    }
    // The order of the sources decides who wins: the wheel replaces the tilt value, and the
    // keyboard replaces both.
    if (sWheelControl && steeringWheel) steerInput = steeringWheel->GetClampedValue();
    if (controllType == InputType::Keyboard) ReadKeyboard();
    if (controller) {
        controller->Move(motorInput, steerInput, handBrake);
    } else {
        packageController->throttleInput = motorInput;
        // This controller takes a brake amount instead of a flag, so the hand brake becomes full
        // or no braking.
        packageController->brakeInput = handBrake ? 1.0f : 0.0f;
        packageController->steerInput = steerInput;
    }
}

void InputSystem::ReadKeyboard() {
    const Input& input = engine().service<Input>();
    const float v = input.get_axis("Vertical");
    // The throttle is all or nothing: an axis of 0.3 gives 1, or -1 in reverse. A negative axis
    // does not reverse the truck; it gives 0 here and brakes two lines below.
    motorInput = v <= 0 ? 0.0f : (reversing ? -1.0f : 1.0f);
    steerInput = input.get_axis("Horizontal");
    handBrake = input.get_action(Action::HandBrake) || v < 0;
    // Comes after motorInput is worked out, so the new direction reaches the throttle on the next
    // update.
    if (input.get_action_down(Action::Reverse)) ToggleReversing();
    if (input.get_action(Action::Horn)) Horn(kHornOn);
    if (input.get_action_up(Action::Horn) || input.get_action_up(Action::HandBrake)) Horn(kHornOff);
    if (input.get_action_down(Action::Camera) && camManager) camManager->NextCam();
}

void InputSystem::Horn(std::string_view operation) {
    if (!hornComponent) return;
    const TypeInfo* type = type_registry().type_of(*hornComponent);
    if (!type) return;
    // Looks the operation up by name among those taking no arguments; if the horn's type has none,
    // nothing happens.
    if (const OpInfo* op = type->op(operation, 0)) op->invoke(*hornComponent, {});
}

void InputSystem::Throttle() {
    // The value stays until ThrottleRelease, so one call on the press is enough.
    motorInput = reversing ? -1.0f : 1.0f;
}

void InputSystem::ThrottleRelease() {
    // With the keyboard in use, ReadKeyboard sets the throttle, so an on-screen release is
    // ignored.
    if (controllType == InputType::Mobile) motorInput = 0;
}

void InputSystem::Steer(bool right) {
    // Moves part of the way to full lock per call, so it has to be called every frame while held.
    // At 0.02 seconds a frame the factor is 0.2, and steering from 0 to the right goes 0.2, then
    // 0.36.
    steerInput = lerpf(steerInput, right ? 1.0f : -1.0f, delta_time() * kSteerRate);
}

void InputSystem::SteerRelease() {
    if (controllType == InputType::Mobile) steerInput = 0;
}

void InputSystem::Brake(bool on) {
    handBrake = on;
}

void InputSystem::ToggleReversing() {
    // motorInput is not touched: a throttle already held on screen keeps its sign until Throttle
    // is called again.
    reversing = !reversing;
    if (reverseImage) reverseImage->sprite = reversing ? reverseOnSprite : reverseOffSprite;
}

void InputSystem::reflect(TypeBuilder<InputSystem>& t) {
    t.field("controllType", &InputSystem::controllType)
        .field("controller", &InputSystem::controller)
        .field("packageController", &InputSystem::packageController)
        .field("motorInput", &InputSystem::motorInput)
        .field("steerInput", &InputSystem::steerInput)
        .field("handBrake", &InputSystem::handBrake)
        .field("reversing", &InputSystem::reversing)
        .field("reverseImage", &InputSystem::reverseImage)
        .field("reverseOffSprite", &InputSystem::reverseOffSprite)
        .field("reverseOnSprite", &InputSystem::reverseOnSprite)
        .field("steeringWheel", &InputSystem::steeringWheel)
        .field("sWheelControl", &InputSystem::sWheelControl)
        .field("sWheel", &InputSystem::sWheel)
        .field("arrowKeys", &InputSystem::arrowKeys)
        .field("accelSensibility", &InputSystem::accelSensibility)
        .field("accelSmooth", &InputSystem::accelSmooth)
        .field("curAc", &InputSystem::curAc)
        .field("GetAxisH", &InputSystem::GetAxisH)
        .field("accelInput", &InputSystem::accelInput)
        .field("hornComponent", &InputSystem::hornComponent)
        .field("camManager", &InputSystem::camManager)
        .op("Throttle", &InputSystem::Throttle)
        .op("ThrottleRelease", &InputSystem::ThrottleRelease)
        .op("Steer", &InputSystem::Steer)
        .op("SteerRelease", &InputSystem::SteerRelease)
        .op("Brake", &InputSystem::Brake)
        .op("ToggleReversing", &InputSystem::ToggleReversing);
}

}  // namespace hp
