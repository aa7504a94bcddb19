/*
 * Turns throttle, brake and steering inputs into wheel torques and angles at each physics step,
 * and keeps the engine and fuel state. The step runs in a fixed order: road speed gives the engine
 * speed, which sets the fuel burnt, and only then are the wheels driven. An engine that runs dry
 * therefore gives no torque in that same step. The body is only read here; motion comes through
 * the wheel colliders.
 */
#include "platform/vehicles/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {
// Throttle within this counts as released.
constexpr float kThrottleDeadZone = 0.05f;
}  // namespace

RigidBody* VehicleController::body() const {
    return game_object().get_component_in_parent<RigidBody>();
}

void VehicleController::fixed_update() {
    const RigidBody* rb = body();
    // Only motion along the forward axis counts: sliding sideways adds nothing and reversing gives
    // a negative speed.
    speed = rb ? dot(rb->velocity, transform().forward()) : 0;
    // The floor keeps the division below finite when maxSpeed is zero or negative.
    const float top = std::max(maxSpeed, 1e-3f);
    // With the defaults, 12.5 m/s either way gives 800 + 1800 * 0.5 = 1700. Above maxSpeed it
    // stays at maxRpm.
    engineRpm = engineRunning
                    ? idleRpm + (maxRpm - idleRpm) * std::clamp(std::fabs(speed) / top, 0.0f, 1.0f)
                    : 0;
    if (useFuel) burn_fuel(delta_time());
    drive();
}

void VehicleController::burn_fuel(float dt) {
    // An idling engine burns fuel too: by default 800 / 2600, about 0.31 of the full rate.
    const float share = maxRpm > 0 ? engineRpm / maxRpm : 0;
    fuelAmount =
        std::clamp(fuelAmount - fuelConsumption * share * dt, 0.0f, std::max(fuelCapacity, 0.0f));
    // Testing engineRunning makes the menu appear once, when the engine stops, and not again at
    // each step with an empty tank.
    if (fuelAmount > 0 || !engineRunning) return;
    StopEngine();
    if (outOfFuelMenu) outOfFuelMenu->set_active(true);
}

void VehicleController::drive() {
    const float throttle = std::clamp(throttleInput, -1.0f, 1.0f);
    const float steer = std::clamp(steerInput, -1.0f, 1.0f);
    const float brake = std::min(std::fabs(brakeInput), 1.0f) * maxBrakeTorque;

    float motor = 0;
    if (engineRunning && std::fabs(throttle) > kThrottleDeadZone) {
        // Each direction has its own limit, so throttle against the motion still drives: at 30 m/s
        // a throttle of -1 passes, because 30 > -5.
        const bool below_limit = throttle > 0 ? speed < maxSpeed : speed > -maxReverseSpeed;
        if (below_limit) motor = throttle * maxMotorTorque;
    }
    for (auto& w : frontWheels) {
        if (!w) continue;
        w->steerAngle = steer * maxSteerAngle;
        w->brakeTorque = brake;
    }
    for (auto& w : rearWheels) {
        if (!w) continue;
        w->motorTorque = motor;
        // The larger torque wins, they are not added: by default a brake input of 0.1 asks for
        // 300, so a coasting wheel gets 400.
        w->brakeTorque = motor == 0 ? std::max(brake, engineBrakeTorque) : brake;
    }
}

void VehicleController::StartEngine() {
    if (engineRunning || fuelAmount <= 0) return;
    engineRunning = true;
    if (outOfFuelMenu) outOfFuelMenu->set_active(false);
}

void VehicleController::StopEngine() {
    engineRunning = false;
    // Cleared here because fixed_update has already set it for this step when burn_fuel stops the
    // engine.
    engineRpm = 0;
}

void VehicleController::reflect(TypeBuilder<VehicleController>& t) {
    t.field("throttleInput", &VehicleController::throttleInput)
        .field("brakeInput", &VehicleController::brakeInput)
        .field("steerInput", &VehicleController::steerInput)
        .field("frontWheels", &VehicleController::frontWheels)
        .field("rearWheels", &VehicleController::rearWheels)
        .field("maxMotorTorque", &VehicleController::maxMotorTorque)
        .field("maxBrakeTorque", &VehicleController::maxBrakeTorque)
        .field("engineBrakeTorque", &VehicleController::engineBrakeTorque)
        .field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .field("maxSpeed", &VehicleController::maxSpeed)
        .field("maxReverseSpeed", &VehicleController::maxReverseSpeed)
        .field("idleRpm", &VehicleController::idleRpm)
        .field("maxRpm", &VehicleController::maxRpm)
        .field("fuelAmount", &VehicleController::fuelAmount)
        .field("fuelCapacity", &VehicleController::fuelCapacity)
        .field("useFuel", &VehicleController::useFuel)
        .field("fuelConsumption", &VehicleController::fuelConsumption)
        .field("engineRunning", &VehicleController::engineRunning)
        .field("outOfFuelMenu", &VehicleController::outOfFuelMenu)
        .field("onTrailerAttached", &VehicleController::onTrailerAttached)
        .field("onTrailerDetached", &VehicleController::onTrailerDetached)
        .field("engineRpm", &VehicleController::engineRpm)
        .field("speed", &VehicleController::speed)
        .op("StartEngine", &VehicleController::StartEngine)
        .op("StopEngine", &VehicleController::StopEngine);
}

}  // namespace hp
