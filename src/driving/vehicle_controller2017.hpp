#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Light;
class RigidBody;
class WheelCollider;
class VehicleAudio2017;
class VehicleController;

// The truck's own drive controller: throttle, steering and hand brake in;
// motor torque on the rear wheels, steering on the front wheels, brakes on
// all four, automatic gears, the visual wheels, the cab's steering wheel and
// the brake and reversing lights out. Speeds are in miles per hour.
class VehicleController2017 : public Behaviour {
  public:
    static constexpr float kMphPerMetrePerSecond = 2.236936f;
    // Throttle within ± this counts as released.
    static constexpr float kDeadZone = 0.07f;

    bool canControll = false;
    // Front left, front right, rear left, rear right: 0 and 1 steer, 2 and 3 drive.
    std::vector<Ref<WheelCollider>> Wheel_Colliders;
    std::vector<Ref<Transform>> Wheel_Transforms;
    Ref<Transform> steeringWheel;
    float currentSpeed = 0;
    float enginePower = 1400;
    float brakePower = 1400;
    std::vector<float> gearsPower;
    float maxSteer = 43;
    float maxSpeed = 74;
    float throttleInput = 0;
    float steerInput = 0;
    bool handBrake = false;
    Vec3 velocity{};
    Vec3 localVel{};
    bool reversing = false;
    Ref<RigidBody> rigid;
    int numberOfGears = 10;
    int currentGear = 0;
    float GearFactor = 0;
    float Revs = 0;
    float GearShiftDelay = 0.3f;
    Ref<VehicleAudio2017> audioTruck;
    // The package's controller on the same truck, when it has one: its engine
    // must run for this controller to drive (a truck that ran dry stops).
    Ref<VehicleController> fuelEngine;
    std::vector<Ref<Light>> brakeLights;
    std::vector<Ref<Light>> reverseLights;
    bool isMobile = false;
    float nextGearSpeed = 300;

    void start() override;
    void update() override;

    void Move(float throttle, float steer, bool hand_brake);
    // which 0: the brake lights; any other value: the reversing lights.
    void LightIntensity(int which, float value);
    static float CurveFactor(float x);
    // Linear interpolation that does not clamp t.
    static float ULerp(float from, float to, float t);

    static void reflect(TypeBuilder<VehicleController2017>& t);

  private:
    void EngineStep();
    void ComputeRevs();
    void ApplyBrakes();
    void SetBrake(std::size_t wheel, float torque);
    void Beeper();
    void ReadMotion();
    void PlaceWheels();
    // The general case: a visual wheel elsewhere in the tree, put at the
    // wheel's world pose.
    void PlaceWheelInWorld(const WheelCollider& w, Transform& visual);
    void TurnSteeringWheel();
    float GearPower();
    void SetEngineVolume(float volume);
    WheelCollider* Wheel(std::size_t i) const;
    Sequence GearChange();
};

}  // namespace hp
