// The drive controller on the yard's truck, driven through the real physics:
// brakes and lights by throttle, reversing, speed-dependent steering, drag,
// the gear-change sequence, coasting without control.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "driving/vehicle_audio2017.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/render.hpp"
#include "platform/vehicles/vehicle_controller.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

constexpr float kBrake = 1400;  // the truck's brakePower

class ControllerTest : public YardTest {
  protected:
    void SetUp() override { load_yard(); }

    float light(const char* path) { return component<Light>(path).intensity; }
    float brake_lights() {
        const float l = light("TruckRig/Truck/BrakeLights/L");
        EXPECT_EQ(l, light("TruckRig/Truck/BrakeLights/R"));
        return l;
    }
    float reverse_lights() {
        const float l = light("TruckRig/Truck/ReverseLights/L");
        EXPECT_EQ(l, light("TruckRig/Truck/ReverseLights/R"));
        return l;
    }
    std::vector<float> brakes() {
        std::vector<float> b;
        for (int i = 0; i < 4; ++i) b.push_back(wheel(i).brakeTorque);
        return b;
    }
    AudioSource& beeper() { return component<AudioSource>("TruckRig/Truck/Beeper"); }
    AudioSource& engine_source() { return *truck().audioTruck->audioSource; }
};

struct BrakeCase {
    const char* name;
    float rolling;   // throttle held for 3 s first (0: from rest)
    float throttle;  // then this, for one frame
    bool hand_brake;
    std::vector<float> brakes;  // front left, front right, rear left, rear right
    float brake_lights;
};

class BrakeTest : public ControllerTest, public testing::WithParamInterface<BrakeCase> {};

TEST_P(BrakeTest, BrakesAndLights) {
    const BrakeCase& c = GetParam();
    if (c.rolling != 0) {
        hold_throttle(c.rolling);
        seconds(3);
        ASSERT_GT(forward_speed(), 1.0f);
    }
    hold_throttle(c.throttle);
    input_system().handBrake = c.hand_brake;
    frames(1);
    EXPECT_EQ(brakes(), c.brakes);
    EXPECT_EQ(brake_lights(), c.brake_lights);
    EXPECT_EQ(reverse_lights(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Throttle, BrakeTest,
    testing::Values(
        // Released: every wheel drags at a fifth, lights off.
        BrakeCase{"DeadZone", 0, 0.05f, false, {280, 280, 280, 280}, 0},
        BrakeCase{"DeadZoneEdge", 1, -0.07f, false, {280, 280, 280, 280}, 0},
        // Against the motion: front at full, rear at half, lights on.
        BrakeCase{"AgainstMotion", 1, -1, false, {kBrake, kBrake, 700, 700}, 1},
        BrakeCase{"HalfAgainstMotion", 1, -0.5f, false, {700, 700, 350, 350}, 1},
        // With the motion: no brake.
        BrakeCase{"WithMotion", 1, 1, false, {0, 0, 0, 0}, 0},
        // Hand brake: the rear at full, the front keep the dead zone's drag.
        BrakeCase{"HandBrake", 0, 0, true, {280, 280, kBrake, kBrake}, 1},
        // The hand brake while driving leaves the front free as they were.
        BrakeCase{"HandBrakeDriving", 1, 1, true, {0, 0, kBrake, kBrake}, 1}),
    [](const testing::TestParamInfo<BrakeCase>& i) { return i.param.name; });

TEST_F(ControllerTest, ReverseThrottleStopsThenDrivesBackwards) {
    hold_throttle(1);
    seconds(3);
    ASSERT_GT(forward_speed(), 1.0f);
    hold_throttle(-1);
    frames(1);
    EXPECT_EQ(brakes(), (std::vector<float>{kBrake, kBrake, 700, 700}));
    EXPECT_EQ(brake_lights(), 1);
    EXPECT_EQ(reverse_lights(), 0);
    EXPECT_FALSE(beeper().is_playing());

    ASSERT_TRUE(run_until([&] { return truck().reversing; }, 5));
    frames(1);
    EXPECT_LT(forward_speed(), 0.0f);
    EXPECT_EQ(brakes(), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(wheel(2).motorTorque, -700);  // -0.5 x enginePower at most
    EXPECT_EQ(brake_lights(), 0);
    EXPECT_EQ(reverse_lights(), 1);
    EXPECT_TRUE(beeper().is_playing());
    EXPECT_EQ(truck().currentGear, 0);

    seconds(3);
    EXPECT_LT(forward_speed(), -1.0f);  // still gaining speed backwards

    // Letting go: the beeper and the reversing lights stop.
    hold_throttle(0);
    frames(1);
    EXPECT_FALSE(beeper().is_playing());
    EXPECT_EQ(reverse_lights(), 0);
}

TEST_F(ControllerTest, ReverseFromAStandstillDrivesBackwards) {
    hold_throttle(0);
    seconds(1);
    ASSERT_NEAR(forward_speed(), 0.0f, 0.01f);
    const float z0 = object("TruckRig/Truck").transform().position().z;
    hold_throttle(-1);
    seconds(3);
    EXPECT_TRUE(truck().reversing);
    EXPECT_LT(forward_speed(), -0.5f);
    EXPECT_LT(object("TruckRig/Truck").transform().position().z, z0 - 1.0f);
    EXPECT_EQ(reverse_lights(), 1);
    EXPECT_TRUE(beeper().is_playing());
}

TEST_F(ControllerTest, SteeringLimitNarrowsWithSpeed) {
    struct Case {
        float mph;
        float limit;
    };
    input_system().controllType = InputType::Mobile;
    input_system().sWheelControl = false;
    input_system().steerInput = 1;
    for (const Case c :
         {Case{0, 43}, Case{5, 43}, Case{10, 43}, Case{20, 21.5f}, Case{40, 10.75f}, Case{86, 5}}) {
        // The engine step reads the speed measured at the end of the last frame.
        truck().currentSpeed = c.mph;
        frames(1);
        EXPECT_NEAR(wheel(0).steerAngle, c.limit, 1e-4f) << c.mph;
        EXPECT_NEAR(wheel(1).steerAngle, c.limit, 1e-4f) << c.mph;
    }
    input_system().steerInput = -1;
    truck().currentSpeed = 40;
    frames(1);
    EXPECT_NEAR(wheel(0).steerAngle, -10.75f, 1e-4f);
}

TEST_F(ControllerTest, SteeringFollowsTheLimitDrivingACircle) {
    to_open_ground();
    hold_throttle(1);
    input_system().sWheelControl = false;
    input_system().steerInput = 0.6f;
    bool narrowed = false;
    for (int i = 0; i < 600; ++i) {
        const float speed = truck().currentSpeed;
        frames(1);
        const float expected = std::min(43 * 0.6f, 430 / speed);
        ASSERT_NEAR(wheel(0).steerAngle, expected, 1e-3f) << "at " << speed << " mph";
        narrowed = narrowed || expected < 43 * 0.6f - 1;
    }
    EXPECT_TRUE(narrowed);  // the run got fast enough for the limit to bite
}

TEST_F(ControllerTest, DragRisesAtTopSpeed) {
    truck().maxSpeed = 15;
    hold_throttle(1);
    frames(1);
    EXPECT_FLOAT_EQ(body().drag, 0.1f);
    ASSERT_TRUE(run_until([&] { return truck().currentSpeed >= 15; }, 20));
    frames(1);  // the next engine step sees it
    EXPECT_FLOAT_EQ(body().drag, 0.3f);
    hold_throttle(-1);
    ASSERT_TRUE(run_until([&] { return truck().currentSpeed < 14; }, 10));
    frames(1);
    EXPECT_FLOAT_EQ(body().drag, 0.1f);
}

// One frame of the gear sequence as seen from outside.
struct GearFrame {
    double time;
    int gear;
    float volume;
};

TEST_F(ControllerTest, GearsShiftUpAfterTheDelayDownOneByOne) {
    VehicleController2017& c = truck();
    const int n = c.numberOfGears;
    to_long_run();
    hold_throttle(1);
    std::vector<GearFrame> run;
    auto record = [&](auto done, double limit) {
        return run_until(
            [&] {
                run.push_back({engine.time(), c.currentGear, engine_source().volume()});
                return done();
            },
            limit);
    };
    ASSERT_TRUE(record([&] { return c.currentGear == n - 1; }, 35));
    record([] { return false; }, 1);

    // Up: each shift is announced by the volume at 0.3 and lands
    // GearShiftDelay later, with the volume back at 1.
    int ups = 0;
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (run[i].gear == run[i - 1].gear + 1) {
            ++ups;
            EXPECT_EQ(run[i].volume, 1);
            std::size_t j = i - 1;  // back to the first frame of the pending shift
            while (j > 0 && run[j - 1].volume == 0.3f) --j;
            const double pending = run[i].time - run[j].time;
            EXPECT_NEAR(pending, c.GearShiftDelay, 0.021) << "shift to gear " << run[i].gear;
            EXPECT_EQ(run[i - 1].volume, 0.3f);
        }
        EXPECT_GE(run[i].gear, run[i - 1].gear) << "at " << run[i].time;
        EXPECT_LE(run[i].gear, n - 1);
    }
    EXPECT_EQ(ups, n - 1);  // the truck reaches its top gear on the flat
    EXPECT_EQ(c.currentGear, n - 1);

    // Down: braking hard, one gear at a time with one frame at 0.7.
    hold_throttle(-1);
    run.clear();
    ASSERT_TRUE(record([&] { return forward_speed() < 0.3f; }, 20));
    hold_throttle(0);
    record([] { return false; }, 0.5);
    int downs = 0;
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (run[i].gear < run[i - 1].gear) {
            ++downs;
            EXPECT_EQ(run[i].gear, run[i - 1].gear - 1);
            EXPECT_EQ(run[i - 1].volume, 0.7f);
            EXPECT_EQ(run[i].volume, 1);
        }
        EXPECT_NE(run[i].volume, 0.3f);  // no up-shift on the way down
    }
    EXPECT_EQ(downs, n - 1);
    EXPECT_EQ(c.currentGear, 0);
}

TEST_F(ControllerTest, TopGearIsTheLast) {
    VehicleController2017& c = truck();
    c.nextGearSpeed = 5;  // every gear band is passed at a walking pace
    to_open_ground();
    hold_throttle(1);
    seconds(8);
    EXPECT_EQ(c.currentGear, c.numberOfGears - 1);
    EXPECT_EQ(engine_source().volume(), 1);  // no shift pending past the last gear
}

TEST_F(ControllerTest, RevsClimbThroughEachGearAndDropAtAShift) {
    VehicleController2017& c = truck();
    to_long_run();
    hold_throttle(1);
    std::vector<float> peak(static_cast<std::size_t>(c.numberOfGears), 0.0f);
    std::vector<float> low(static_cast<std::size_t>(c.numberOfGears), 1.0f);
    auto sample = [&] {
        const auto g = static_cast<std::size_t>(c.currentGear);
        const float floor = VehicleController2017::CurveFactor(static_cast<float>(c.currentGear) /
                                                               static_cast<float>(c.numberOfGears));
        EXPECT_GE(c.Revs, floor - 1e-5f);
        EXPECT_LE(c.Revs, 1 + 1e-5f);
        peak[g] = std::max(peak[g], c.Revs);
        low[g] = std::min(low[g], c.Revs);
    };
    ASSERT_TRUE(run_until(
        [&] {
            sample();
            return c.currentGear == c.numberOfGears - 1;
        },
        35));
    run_until(
        [&] {
            sample();
            return false;
        },
        1);
    for (std::size_t g = 0; g + 1 < peak.size(); ++g) {
        EXPECT_GT(peak[g], 0.9f) << g;  // near full revs before shifting up
        // ...and lower after the shift, except into the top gear, whose floor
        // is itself close to full revs.
        if (g + 2 < peak.size()) {
            EXPECT_LT(low[g + 1], peak[g] - 0.05f) << g;
        }
    }
}

TEST_F(ControllerTest, WithoutControlTheTruckCoasts) {
    hold_throttle(1);
    seconds(3);
    const float speed = forward_speed();
    std::vector<float> before = brakes();
    const float torque = wheel(2).motorTorque;
    truck().canControll = false;
    hold_throttle(-1);
    input_system().steerInput = 1;
    seconds(1);
    EXPECT_EQ(brakes(), before);
    EXPECT_EQ(wheel(2).motorTorque, torque);  // left as it was
    EXPECT_EQ(wheel(0).steerAngle, 0);
    EXPECT_EQ(brake_lights(), 0);
    EXPECT_GT(truck().Revs, 0);                          // revs still follow the speed
    EXPECT_GT(truck().currentSpeed, speed * 2.236936f);  // still driven as left
}

TEST_F(ControllerTest, DryPackageEngineStopsDriveUntilRestarted) {
    auto& fuel = object("TruckRig/Truck").add_component<VehicleController>();
    truck().fuelEngine = fuel;
    fuel.useFuel = true;
    fuel.fuelAmount = 0;  // runs dry at the next physics step
    hold_throttle(1);
    seconds(2);
    EXPECT_FALSE(fuel.engineRunning);
    EXPECT_EQ(wheel(2).motorTorque, 0);
    EXPECT_EQ(wheel(3).motorTorque, 0);
    EXPECT_LT(forward_speed(), 0.05f);
    fuel.fuelAmount = 20;
    fuel.StartEngine();
    seconds(2);
    EXPECT_GT(wheel(2).motorTorque, 0);
    EXPECT_GT(forward_speed(), 1.0f);
}

TEST_F(ControllerTest, VisualWheelsAndCabWheelFollowThePhysics) {
    hold_throttle(1);
    input_system().sWheelControl = false;
    input_system().steerInput = 0.5f;
    seconds(2);
    for (int i = 0; i < 4; ++i) {
        Vec3 p;
        Quat q;
        wheel(i).get_world_pose(p, q);
        Transform& visual = *truck().Wheel_Transforms[static_cast<std::size_t>(i)];
        EXPECT_NEAR(distance(visual.position(), p), 0, 1e-4f) << i;
        EXPECT_NEAR(angle_between(visual.rotation(), q), 0, 0.05f) << i;
    }
    Transform& cab = component<Transform>("TruckRig/Truck/CabSteeringWheel");
    Transform& self = object("TruckRig/Truck").transform();
    const Quat expected = self.rotation() * Quat::euler(34, 0, wheel(0).steerAngle * -6);
    EXPECT_NEAR(angle_between(cab.rotation(), expected), 0, 0.05f);
    EXPECT_GT(wheel(0).steerAngle, 10.0f);
}

TEST_F(ControllerTest, LightIntensitySetsOneGroup) {
    truck().LightIntensity(0, 0.5f);
    EXPECT_EQ(brake_lights(), 0.5f);
    EXPECT_EQ(reverse_lights(), 0);
    truck().LightIntensity(7, 0.25f);
    EXPECT_EQ(reverse_lights(), 0.25f);
    EXPECT_EQ(brake_lights(), 0.5f);
}

TEST_F(YardTest, GearsWithoutAPowerEntryDoNotDrive) {
    load_truck_scene("ShortGears", R"({"Truck:VehicleController2017.gearsPower": [0.75, 0.85]})");
    EXPECT_TRUE(engine.log().contains(
        "VehicleController2017 on TruckRig/Truck: gearsPower has 2 entries for 5 gears; gears "
        "without one do not drive"));
    VehicleController2017& c = truck();
    to_long_run();
    hold_throttle(1);
    ASSERT_TRUE(run_until([&] { return c.currentGear == 2; }, 20));
    frames(1);
    EXPECT_EQ(wheel(2).motorTorque, 0);
    EXPECT_EQ(wheel(3).motorTorque, 0);
    // Slowing on drag, back into a gear that drives.
    ASSERT_TRUE(run_until([&] { return c.currentGear == 1; }, 10));
    frames(1);
    EXPECT_EQ(wheel(2).motorTorque, 0.85f * 1400);
}

TEST_F(ControllerTest, MissingWheelsAreSkipped) {
    VehicleController2017& c = truck();
    c.Wheel_Colliders.resize(3);  // no rear right
    c.Wheel_Colliders[0] = nullptr;
    c.Wheel_Transforms.resize(2);
    hold_throttle(1);
    input_system().sWheelControl = false;
    input_system().steerInput = 1;
    seconds(1);
    EXPECT_EQ(wheel(1).steerAngle, 43);
    EXPECT_EQ(wheel(2).motorTorque, 1050);
    EXPECT_GT(c.currentSpeed, 0);
}

TEST(ControllerMath, CurveFactorAndUnclampedLerp) {
    EXPECT_FLOAT_EQ(VehicleController2017::CurveFactor(0), 0);
    EXPECT_FLOAT_EQ(VehicleController2017::CurveFactor(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(VehicleController2017::CurveFactor(1), 1);
    EXPECT_FLOAT_EQ(VehicleController2017::ULerp(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(VehicleController2017::ULerp(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(VehicleController2017::ULerp(2, 4, -1), 0);
}

}  // namespace
}  // namespace hp::test
