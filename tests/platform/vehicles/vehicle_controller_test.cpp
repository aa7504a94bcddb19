// The package controller: driving on its wheels, fuel burnt by engine speed
// and kept within the tank, the out-of-fuel stop and the engine start.

#include <gtest/gtest.h>

#include <cmath>

#include "vehicle_fixture.hpp"

namespace hp::test {
namespace {

TEST_F(VehicleTest, TestTruckReachesStatedSpeedInTenSeconds) {
    load();
    seconds(1);
    truck().throttleInput = 1;
    seconds(10);
    EXPECT_GT(truck().speed, 14.0f);  // about 15.6 m/s
    EXPECT_LE(truck().speed, truck().maxSpeed + 0.5f);
    EXPECT_NEAR(at("Truck").transform().position().x, 0, 0.1f);  // straight on
    EXPECT_NEAR(truck().engineRpm, 800 + 1800 * truck().speed / 25, 1);
}

TEST_F(VehicleTest, TruckStopsWhenDryAndDrivesOnAfterARefuel) {
    load(false, R"(, { "name": "OutOfFuel", "active": false })");
    VehicleController& v = truck();
    v.outOfFuelMenu = at("OutOfFuel");
    v.useFuel = true;
    v.fuelAmount = 1;
    v.fuelConsumption = 0.2f;
    v.throttleInput = 1;
    seconds(4);
    EXPECT_TRUE(v.engineRunning);
    EXPECT_GT(v.speed, 5.0f);
    seconds(6);  // 1 unit lasts well under 10 s at these engine speeds
    EXPECT_EQ(v.fuelAmount, 0);
    EXPECT_FALSE(v.engineRunning);
    EXPECT_EQ(v.engineRpm, 0);
    EXPECT_TRUE(at("OutOfFuel").active_self());
    seconds(20);
    EXPECT_LT(std::fabs(v.speed), 0.05f);  // stopped, throttle still held
    const float stopped_at = at("Truck").transform().position().z;

    v.StartEngine();  // an empty tank does not start
    EXPECT_FALSE(v.engineRunning);
    v.fuelAmount += 20;
    v.StartEngine();
    EXPECT_TRUE(v.engineRunning);
    EXPECT_FALSE(at("OutOfFuel").active_self());
    seconds(3);
    EXPECT_GT(at("Truck").transform().position().z, stopped_at + 5);
}

TEST_F(VehicleTest, FuelBurnsWithEngineSpeedOnlyWhileUsed) {
    load();
    VehicleController& v = truck();
    v.useFuel = true;
    v.fuelConsumption = 1;  // per second at 2600 rpm
    seconds(1);             // idling at rest: 800 of 2600 rpm
    EXPECT_NEAR(v.fuelAmount, 100 - 800.0f / 2600, 1e-3f);

    v.StopEngine();  // an engine that is off burns nothing
    const float off = v.fuelAmount;
    seconds(1);
    EXPECT_EQ(v.fuelAmount, off);

    v.StartEngine();
    v.useFuel = false;  // fuel not used: nothing burnt, nothing cut
    v.fuelAmount = 150;
    seconds(1);
    EXPECT_EQ(v.fuelAmount, 150);

    v.useFuel = true;  // cut to the tank at the next physics step
    engine.frame(kDt);
    EXPECT_EQ(v.fuelAmount, 100);
}

TEST_F(VehicleTest, StartEngineWhileRunningIsANoOpMenuOptional) {
    load(false, R"(, { "name": "OutOfFuel", "active": false })");
    VehicleController& v = truck();
    v.outOfFuelMenu = at("OutOfFuel");
    at("OutOfFuel").set_active(true);
    v.StartEngine();  // running: nothing changes, the menu stays
    EXPECT_TRUE(v.engineRunning);
    EXPECT_TRUE(at("OutOfFuel").active_self());

    v.outOfFuelMenu = {};  // running dry without a menu just stops
    v.useFuel = true;
    v.fuelAmount = 0;
    engine.frame(kDt);
    EXPECT_FALSE(v.engineRunning);
}

TEST_F(VehicleTest, WithoutWheelsKeepsFuelStateAndDrivesNothing) {
    load(false, R"(,
      { "name": "Bare", "position": [20, 0, 0],
        "components": [ { "type": "VehicleController", "useFuel": true, "fuelAmount": 0.5,
                          "fuelConsumption": 5, "throttleInput": 1 } ] })");
    VehicleController& bare = *at("Bare").get_component<VehicleController>();
    EXPECT_EQ(bare.body(), nullptr);
    seconds(1);  // idles on without a body: 800 / 2600 of 5 per second
    EXPECT_EQ(bare.fuelAmount, 0);
    EXPECT_FALSE(bare.engineRunning);
    EXPECT_EQ(at("Bare").transform().position(), (Vec3{20, 0, 0}));
}

TEST_F(VehicleTest, SteeringTurnsAndReverseThrottleBacksUp) {
    load();
    seconds(1);
    truck().throttleInput = -1;
    seconds(4);
    EXPECT_LT(truck().speed, -2.0f);
    EXPECT_GE(truck().speed, -truck().maxReverseSpeed - 0.5f);
    truck().throttleInput = 0.6f;
    truck().brakeInput = 1;
    seconds(3);
    truck().brakeInput = 0;
    truck().steerInput = 1;
    seconds(6);
    EXPECT_GT(at("Truck").transform().position().x, 3.0f);  // turned to the right
}

}  // namespace
}  // namespace hp::test
