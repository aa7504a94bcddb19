// The fuel stop's three sales at their price and one coin below, with and
// without a registered vehicle, and the engine start that follows a refuel.

#include <gtest/gtest.h>

#include "helpers_fixture.hpp"
#include "level/fueloyun.hpp"
#include "platform/engine/audio.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp::test {
namespace {

// One sale: the member function that makes it, its price in coins and the fuel the vehicle should
// hold afterwards.
struct Sale {
    void (fueloyun::*op)();
    int price;
    float fuel;
};

TEST_F(HelpersTest, EachSaleChargesAndFillsTheRegisteredVehicle) {
    const Sale sales[] = {
        {&fueloyun::bir, 100, 20}, {&fueloyun::iki, 200, 50}, {&fueloyun::uc, 400, 100}};
    for (const Sale& sale : sales) {
        // Every sale runs in both variants, and each round loads the scene again, so the fuel, the
        // engine state and the list of played sounds start fresh.
        for (bool with_vehicle : {false, true}) {
            SCOPED_TRACE(std::to_string(sale.price) + (with_vehicle ? " with" : " without"));
            // Saved before the scene loads, because the stop takes its totalMoney from the store
            // by the end of the first frame.
            store().set_int("Coins", sale.price - 1);
            load(R"({ "name": "Truck", "components": [ { "type": "BoxCollider" },
                        { "type": "VehicleController", "fuelAmount": 0, "engineRunning": false } ] },
                    { "name": "Stop", "components": [ { "type": "BoxCollider", "isTrigger": true },
                        { "type": "AudioSource", "clip": { "asset": "till" } },
                        { "type": "fueloyun", "totalMoneyKey": "Coins", "cash": { "ref": "Stop" } } ] })");
            // The components are looked up again in each round, since they belong to the scene
            // just loaded.
            fueloyun& stop = *at("Stop")->get_component<fueloyun>();
            VehicleController& v = *at("Truck")->get_component<VehicleController>();
            AudioSource& till = *at("Stop")->get_component<AudioSource>();
            EXPECT_EQ(stop.totalMoney, sale.price - 1);
            // Calls the trigger hook directly instead of driving the truck in; this is what makes
            // the truck the vehicle to be filled.
            if (with_vehicle) stop.on_trigger_enter(*at("Truck")->get_component<Collider>());

            (stop.*sale.op)();  // one coin short: nothing
            EXPECT_EQ(store().get_int("Coins"), sale.price - 1);
            EXPECT_TRUE(till.played().empty());
            EXPECT_EQ(v.fuelAmount, 0);

            // No frame runs between this write and the sale, so the sale has to go by the saved
            // balance and not by the totalMoney read at the start, which is still one coin short.
            store().set_int("Coins", sale.price);  // exactly the price
            (stop.*sale.op)();
            EXPECT_EQ(store().get_int("Coins"), 0);
            EXPECT_EQ(till.played().size(), 1u);
            // Without a vehicle the sale still takes the coins and plays the till sound, but the
            // truck stays empty with its engine off.
            EXPECT_EQ(v.fuelAmount, with_vehicle ? sale.fuel : 0);
            EXPECT_EQ(v.engineRunning, with_vehicle);
        }
    }
}

}  // namespace
}  // namespace hp::test
