/*
 * Turns stored throttle, steering and hand brake values into wheel torque, steer angles, brakes
 * and lights, and poses the visible wheels. Move() only stores the input; update() applies it,
 * then reads the body's motion, so the forces of one frame use the speed and direction read in the
 * frame before. GearChange() runs beside update() as a sequence begun in start() and picks
 * currentGear from the speed; the gear in turn scales the drive torque and sets the band for Revs.
 * VehicleAudio2017 and the fuel controller on the same object are optional.
 */
#include "driving/vehicle_controller2017.hpp"

#include <cmath>
#include <string>

#include "driving/drive_math.hpp"
#include "driving/vehicle_audio2017.hpp"
#include "driving/wheel_pose.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp {

namespace {

// Wheel_Colliders must list the wheels in this order, as torque, steering and braking pick them by
// index.
constexpr std::size_t kFrontLeft = 0, kFrontRight = 1, kRearLeft = 2, kRearRight = 3;
constexpr double kGearTick = 0.01;         // seconds between two gear checks
constexpr float kRevsSmoothing = 5;        // GearFactor follows the speed at this rate
constexpr float kSteeringWheelTilt = 34;   // degrees about the cab wheel's x axis
constexpr float kSteeringWheelRatio = -6;  // cab wheel degrees per wheel degree
constexpr float kShiftUpVolume = 0.3f;     // engine volume while an up-shift is pending
constexpr float kShiftDownVolume = 0.7f;   // engine volume for the frame of a down-shift

}  // namespace

// Gives null for a list that is too short as well as for an empty slot, so callers check the
// result and a truck with fewer wheels still runs.
WheelCollider* VehicleController2017::Wheel(std::size_t i) const {
    return i < Wheel_Colliders.size() ? Wheel_Colliders[i].get() : nullptr;
}

void VehicleController2017::start() {
    start_sequence(GearChange());
    // The body the first wheel is attached to is looked up separately from this object's own
    // RigidBody below, so both get their centre of mass at their origin even where they differ.
    if (WheelCollider* first = Wheel(0))
        if (auto* body = dynamic_cast<RigidBody*>(first->attached_body()))
            body->centerOfMass = Vec3::zero();
    rigid = game_object().get_component<RigidBody>();
    if (rigid) {
        rigid->interpolation = RigidbodyInterpolation::Interpolate;
        rigid->centerOfMass = Vec3::zero();
    }
    audioTruck = game_object().get_component<VehicleAudio2017>();
    fuelEngine = game_object().get_component<VehicleController>();
    if (gearsPower.size() < static_cast<std::size_t>(std::max(numberOfGears, 0)))
        log().write("VehicleController2017 on " + game_object().path() + ": gearsPower has " +
                    std::to_string(gearsPower.size()) + " entries for " +
                    std::to_string(numberOfGears) + " gears; gears without one do not drive");
}

// EngineStep() comes before TurnSteeringWheel(), which reads the steer angle it sets. Beeper()
// runs before ReadMotion() and so sees the same reversing value as the lights did.
void VehicleController2017::update() {
    EngineStep();
    Beeper();
    ReadMotion();
    PlaceWheels();
    TurnSteeringWheel();
}

void VehicleController2017::Move(float throttle, float steer, bool hand_brake) {
    throttleInput = throttle;
    steerInput = steer;
    handBrake = hand_brake;
}

// Group 0 is the brake lights; any other number means the reverse lights.
void VehicleController2017::LightIntensity(int which, float value) {
    for (auto& light : which == 0 ? brakeLights : reverseLights)
        if (light) light->intensity = value;
}

// Rises fast at first and flattens towards 1: 0 gives 0, 0.25 gives 0.4375 and 1 gives 1.
float VehicleController2017::CurveFactor(float x) {
    return 1 - (1 - x) * (1 - x);
}

// Does not clamp: a t outside 0..1 gives a result beyond from or to.
float VehicleController2017::ULerp(float from, float to, float t) {
    return (1 - t) * from + t * to;
}

void VehicleController2017::EngineStep() {
    ComputeRevs();
    // Without control the revs still follow the speed, but torque, steering, brakes and lights
    // keep what they were last given.
    if (!canControll) return;
    // Top speed is held softly: at maxSpeed the body's drag triples, while the motor torque is not
    // cut.
    if (rigid) rigid->drag = currentSpeed >= maxSpeed ? 0.3f : 0.1f;

    const bool engine_off = fuelEngine && !fuelEngine->engineRunning;
    const float drive = engine_off ? 0 : enginePower * throttleInput * GearPower();
    for (std::size_t i : {kRearLeft, kRearRight})
        if (WheelCollider* w = Wheel(i))
            w->motorTorque = drive_math::clamp(drive, -0.5f * enginePower, enginePower);

    // Below 10 mph the limit is wider than maxSteer; above it narrows with speed.
    const float limit = maxSteer / (currentSpeed / 10);
    for (std::size_t i : {kFrontLeft, kFrontRight})
        if (WheelCollider* w = Wheel(i))
            w->steerAngle = drive_math::clamp(maxSteer * steerInput, -limit, limit);

    ApplyBrakes();

    // Has to follow ApplyBrakes(): backing up under throttle shows the reverse lights and puts out
    // the brake lights, even those the hand brake has just lit.
    LightIntensity(1, 0);
    if (reversing && throttleInput < 0) {
        LightIntensity(0, 0);
        LightIntensity(1, 1);
    }
}

// The cases are tried in order, so the hand brake wins over the pedal. Next come a throttle within
// the dead zone, which slows all four wheels with a fifth of brakePower, and a throttle against
// the direction of travel, which counts as braking. What is left is driving, with the brakes
// released.
void VehicleController2017::ApplyBrakes() {
    if (handBrake) {
        SetBrake(kRearLeft, brakePower);
        SetBrake(kRearRight, brakePower);
        LightIntensity(0, 1);
    } else if (throttleInput >= -kDeadZone && throttleInput <= kDeadZone) {
        for (std::size_t i = 0; i < 4; ++i) SetBrake(i, brakePower / 5);
        LightIntensity(0, 0);
    } else if ((throttleInput < 0 && !reversing) || (throttleInput > 0 && reversing)) {
        // The front wheels take twice the rear's share: with brakePower 1000 and a throttle of
        // -0.6 while rolling forwards, 600 goes to each front wheel and 300 to each rear one.
        SetBrake(kFrontLeft, brakePower * std::fabs(throttleInput));
        SetBrake(kFrontRight, brakePower * std::fabs(throttleInput));
        SetBrake(kRearLeft, brakePower * std::fabs(throttleInput * 0.5f));
        SetBrake(kRearRight, brakePower * std::fabs(throttleInput * 0.5f));
        LightIntensity(0, 1);
    } else {
        for (std::size_t i = 0; i < 4; ++i) SetBrake(i, 0);
        LightIntensity(0, 0);
    }
}

void VehicleController2017::SetBrake(std::size_t wheel, float torque) {
    if (WheelCollider* w = Wheel(wheel)) w->brakeTorque = torque;
}

// A gear with no entry in gearsPower gives 0, so the truck rolls on without drive instead of
// reading past the list.
float VehicleController2017::GearPower() {
    if (currentGear < 0 || static_cast<std::size_t>(currentGear) >= gearsPower.size()) return 0;
    return gearsPower[static_cast<std::size_t>(currentGear)];
}

// Each gear covers an equal share of nextGearSpeed. With 4 gears, nextGearSpeed 80 and gear 1 at
// 30 mph, f is 0.375, halfway through the band 0.25..0.5. GearFactor eases towards 0.5, and Revs
// settles at 0.4375 * 0.5 + 0.5 = 0.71875. The curved lower end makes higher gears start at higher
// revs.
void VehicleController2017::ComputeRevs() {
    const float n = static_cast<float>(numberOfGears);
    const float g = static_cast<float>(currentGear);
    const float f = std::fabs(currentSpeed / nextGearSpeed);
    const float in_band = drive_math::inverse_lerp(g / n, (g + 1) / n, f);
    GearFactor = lerpf(GearFactor, in_band, delta_time() * kRevsSmoothing);
    Revs = ULerp(CurveFactor(g / n), 1, GearFactor);
}

void VehicleController2017::Beeper() {
    if (!audioTruck) return;
    AudioSource* beeper = audioTruck->vehicleBackingUp.get();
    if (!beeper) return;
    if (reversing && throttleInput < 0) {
        // Play() is called only when the beeper is silent, so the sound is not restarted every
        // frame.
        if (!beeper->is_playing()) beeper->Play();
    } else if (beeper->is_playing()) {
        beeper->Stop();
    }
}

void VehicleController2017::ReadMotion() {
    if (!rigid) return;
    velocity = rigid->velocity;
    // Uses the whole velocity, sideways and vertical parts included, so the speed is never
    // negative; the direction comes from localVel alone. A truck at rest has z of 0 and does not
    // count as reversing.
    currentSpeed = velocity.length() * kMphPerMetrePerSecond;
    localVel = transform().inverse_transform_direction(velocity);
    reversing = localVel.z < 0;
}

void VehicleController2017::PlaceWheels() {
    // Pairs colliders and visuals by index up to the end of the shorter list. Wheels past the
    // fourth are posed here too, though they get no torque, steering or brake from this class.
    for (std::size_t i = 0; i < Wheel_Colliders.size() && i < Wheel_Transforms.size(); ++i) {
        WheelCollider* w = Wheel_Colliders[i].get();
        Transform* visual = Wheel_Transforms[i].get();
        if (!w || !visual) continue;
        // A visual wheel beside its wheel object (both children of the truck)
        // takes the wheel's pose in their common parent's frame as it is.
        const Transform* parent = w->transform().parent();
        if (visual->parent() == parent && drive_math::unscaled_chain(parent)) {
            const wheel_pose::Pose pose = wheel_pose::local_pose(*w);
            visual->set_local_position(pose.position);
            visual->set_local_rotation(pose.rotation);
        } else {
            PlaceWheelInWorld(*w, *visual);
        }
    }
}

void VehicleController2017::PlaceWheelInWorld(const WheelCollider& w, Transform& visual) {
    Vec3 position;
    Quat rotation;
    w.get_world_pose(position, rotation);
    visual.set_position(position);
    Transform& self = transform();
    // For a direct child of the truck, taking the truck's rotation off the world rotation gives
    // the local one directly.
    if (visual.parent() == &self)
        visual.set_local_rotation(self.rotation().inverse() * rotation);
    else
        visual.set_rotation(rotation);
}

void VehicleController2017::TurnSteeringWheel() {
    if (!steeringWheel) return;
    WheelCollider* front = Wheel(kFrontLeft);
    const float angle = front ? front->steerAngle : 0;
    // Euler(tilt, 0, a) multiplied out: the tilt about x, then the turn about z.
    const float ht = kSteeringWheelTilt * kDeg2Rad * 0.5f;
    // The cab wheel turns six times as far as the road wheels and with the opposite sign: 20
    // degrees of steer give -120. The angle is halved because a quaternion holds half angles.
    const float hz = angle * kSteeringWheelRatio * kDeg2Rad * 0.5f;
    const float sx = std::sin(ht), cx = std::cos(ht);
    const float sz = std::sin(hz), cz = std::cos(hz);
    const Quat turn{sx * cz, -sx * sz, cx * sz, cx * cz};
    // In the cab (a child of the truck) that is its own rotation; no need to
    // go through the world and back.
    if (steeringWheel->parent() == &transform())
        steeringWheel->set_local_rotation(turn);
    else
        steeringWheel->set_rotation(transform().rotation() * turn);
}

void VehicleController2017::SetEngineVolume(float volume) {
    if (audioTruck && audioTruck->audioSource) audioTruck->audioSource->set_volume(volume);
}

// Runs for as long as the sequence lives, changing at most one gear per pass. With 4 gears and
// nextGearSpeed 80, gear 1 shifts up above 40 mph and down below 20 mph.
Sequence VehicleController2017::GearChange() {
    co_await wait_seconds(kGearTick);
    for (;;) {
        // Going backwards always uses the first gear, with no shift delay and no change in engine
        // volume.
        if (reversing) {
            currentGear = 0;
            co_await wait_seconds(kGearTick);
            continue;
        }
        const float n = static_cast<float>(numberOfGears);
        const float f = std::fabs(currentSpeed / nextGearSpeed);
        // Worked out before any down-shift below. A speed low enough to shift down is also below
        // this mark, so the same pass cannot shift straight back up.
        const float up = static_cast<float>(currentGear + 1) / n;
        if (currentGear > 0 && f < static_cast<float>(currentGear) / n) {
            SetEngineVolume(kShiftDownVolume);
            co_await wait_seconds(0);
            SetEngineVolume(1);
            --currentGear;
        }
        if (up < f && currentGear < numberOfGears - 1) {
            SetEngineVolume(kShiftUpVolume);
            // The old gear, and with it the old torque factor, stays in force during the delay.
            // The speed is not checked again afterwards, so a shift once begun is completed even
            // if the truck has slowed; a later pass shifts back down.
            co_await wait_seconds(GearShiftDelay);
            SetEngineVolume(1);
            ++currentGear;
        }
        co_await wait_seconds(kGearTick);
    }
}

void VehicleController2017::reflect(TypeBuilder<VehicleController2017>& t) {
    t.field("canControll", &VehicleController2017::canControll)
        .field("Wheel_Colliders", &VehicleController2017::Wheel_Colliders)
        .field("Wheel_Transforms", &VehicleController2017::Wheel_Transforms)
        .field("steeringWheel", &VehicleController2017::steeringWheel)
        .field("currentSpeed", &VehicleController2017::currentSpeed)
        .field("enginePower", &VehicleController2017::enginePower)
        .field("brakePower", &VehicleController2017::brakePower)
        .field("gearsPower", &VehicleController2017::gearsPower)
        .field("maxSteer", &VehicleController2017::maxSteer)
        .field("maxSpeed", &VehicleController2017::maxSpeed)
        .field("throttleInput", &VehicleController2017::throttleInput)
        .field("steerInput", &VehicleController2017::steerInput)
        .field("handBrake", &VehicleController2017::handBrake)
        .field("velocity", &VehicleController2017::velocity)
        .field("localVel", &VehicleController2017::localVel)
        .field("reversing", &VehicleController2017::reversing)
        .field("rigid", &VehicleController2017::rigid)
        .field("numberOfGears", &VehicleController2017::numberOfGears)
        .field("currentGear", &VehicleController2017::currentGear)
        .field("GearFactor", &VehicleController2017::GearFactor)
        .field("Revs", &VehicleController2017::Revs)
        .field("GearShiftDelay", &VehicleController2017::GearShiftDelay)
        .field("audioTruck", &VehicleController2017::audioTruck)
        .field("fuelEngine", &VehicleController2017::fuelEngine)
        .field("brakeLights", &VehicleController2017::brakeLights)
        .field("reverseLights", &VehicleController2017::reverseLights)
        .field("isMobile", &VehicleController2017::isMobile)
        .field("nextGearSpeed", &VehicleController2017::nextGearSpeed)
        .op("Move", &VehicleController2017::Move)
        .op("LightIntensity", &VehicleController2017::LightIntensity);
}

}  // namespace hp
