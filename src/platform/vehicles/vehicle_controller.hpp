#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/calls.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class RigidBody;
class WheelCollider;

// The vehicle-physics package's controller: drives the body it sits on (or
// the nearest one up its parents) on wheel colliders, from three inputs set
// by the driving input or a script, and runs the engine on fuel.
//
// At every physics step, before the step:
// - the engine speed follows the road speed between `idleRpm` and `maxRpm`
//   (0 while the engine is off);
// - with `useFuel` on, the fuel drops by `fuelConsumption` per second at
//   `maxRpm` (less in proportion at lower engine speeds) and is kept between
//   0 and `fuelCapacity`, so fuel added beyond the capacity is cut here; when
//   it reaches 0 the engine stops and `outOfFuelMenu` shows;
// - the rear wheels get the motor torque (none while the engine is off or
//   past `maxSpeed`), the front wheels the steering, all wheels the brakes.
//   With no drive the rear wheels feel `engineBrakeTorque`.
//
// Every field is optional: without wheels the controller keeps its fuel and
// engine state and drives nothing; without a body the engine idles.
class VehicleController : public Behaviour {
  public:
    // Inputs, -1 to 1. A negative throttle drives backwards; the brake acts
    // by its size.
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;

    // Steered and braked; driven and braked.
    std::vector<Ref<WheelCollider>> frontWheels;
    std::vector<Ref<WheelCollider>> rearWheels;
    float maxMotorTorque = 1600;    // newton-metres per driven wheel at full throttle
    float maxBrakeTorque = 3000;    // per wheel at full brake
    float engineBrakeTorque = 400;  // per driven wheel while nothing drives
    float maxSteerAngle = 35;       // degrees at full steering
    float maxSpeed = 25;            // metres per second; no drive beyond it
    float maxReverseSpeed = 5;
    float idleRpm = 800;
    float maxRpm = 2600;

    // Fuel, in the unit of the tank.
    float fuelAmount = 100;
    float fuelCapacity = 100;
    bool useFuel = false;
    float fuelConsumption = 0.1f;  // per second at maxRpm
    bool engineRunning = true;
    Ref<GameObject> outOfFuelMenu;

    // Bound calls run when a trailer couples to this vehicle, and when it is
    // uncoupled again (the chase camera draws back for the longer rig).
    CallList<> onTrailerAttached;
    CallList<> onTrailerDetached;

    // Read-outs of the last physics step.
    float engineRpm = 0;
    float speed = 0;  // metres per second along the vehicle's forward axis

    void fixed_update() override;

    // Starts a stopped engine unless the tank is empty; hides the
    // out-of-fuel menu. Does nothing while the engine runs.
    void StartEngine();
    void StopEngine();

    // The body the vehicle drives: on its object or the nearest up its parents.
    RigidBody* body() const;

    static void reflect(TypeBuilder<VehicleController>& t);

  private:
    void burn_fuel(float dt);
    void drive();
};

}  // namespace hp
