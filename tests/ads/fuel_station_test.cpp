/*
 * Follows one rewarded refuel from the trigger, through the video, to the vehicle's tank. The
 * trigger is called by hand, so no physics contact is needed.
 */
#include "ads/fuel_station.hpp"

#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "platform/ads/ad_config.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp::test {
namespace {

using FuelStationTest = AdsGameTest;

TEST_F(FuelStationTest, VideoRefuelOverfillsUntilTheVehicleCuts) {
    GameObject& truck = engine.create_object("Truck");
    auto& collider = truck.add_component<BoxCollider>();
    auto& vehicle = truck.add_component<VehicleController>();
    vehicle.useFuel = true;
    vehicle.fuelAmount = 90;
    vehicle.fuelCapacity = 100;
    auto& station = add<FuelStation>("Station");
    frames();
    EXPECT_EQ(video.requests().all().back(), ad_config::test_value(ad_config::kFuelRewardedUnitId));
    station.on_trigger_enter(collider);
    ASSERT_EQ(station.targetVehicle.get(), &vehicle);
    float right_after = 0;
    // Subscribed after the station's first frame, so it reads the tank once the station has added
    // its fuel: about 90 + 100 = 190. The vehicle cuts that back to its capacity of 100 in the
    // frame that follows.
    video.on_rewarded.subscribe([&](const AdReward&) { right_after = vehicle.fuelAmount; });
    play_video();
    EXPECT_GT(right_after, 189.0f);
    EXPECT_LE(vehicle.fuelAmount, 100.0f);
    EXPECT_GT(vehicle.fuelAmount, 99.0f);
}

}  // namespace
}  // namespace hp::test
