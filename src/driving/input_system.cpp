#include "driving/input_system.hpp"

#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void InputSystem::reflect(TypeBuilder<InputSystem>& t) {
    t.field("controllType", &InputSystem::controllType)
        .field("controller", &InputSystem::controller)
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
        .field("camManager", &InputSystem::camManager);
}

}  // namespace hp
