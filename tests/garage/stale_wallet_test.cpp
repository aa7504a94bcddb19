// Purchases made in the same frame as a change of the saved balance (a grant
// just written, before the wallet's next refresh) check and charge the saved
// balance, not the wallet's older cache.

#include "garage/t_shop.hpp"
#include "garage/upgrade_system.hpp"
#include "garage/vehicle_select.hpp"
#include "garage_fixture.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "state/t_money.hpp"

namespace hp::test {
namespace {

// Sets up a wallet, a part shop, a truck selector and an upgrade system over one store, with
// everything priced at 300. The single frame lets the wallet cache 1000. Each test then writes a
// different balance and buys without running another frame, so the cache and the store disagree at
// the moment of purchase.
class StaleWalletTest : public GarageTest {
  protected:
    StaleWalletTest() {
        store().set_int("FirstRun", 3);
        store().set_int("Truck0", 3);
        store().set_int("Coins", 1000);
        engine.begin_batch();
        wallet = &object("Wallet").add_component<T_Money>();
        wallet->totalMoneyKey = "Coins";
        shop = &object("Shop").add_component<T_Shop>();
        shop->horn.price = {300};
        selector = &object("Selector").add_component<VehicleSelect>();
        selector->Values = {300};
        upgrades = &object("Upgrades").add_component<UpgradeSystem>();
        upgrades->enginePrice = std::vector<std::int32_t>(10, 300);
        engine.end_batch();
        frames(1);
        EXPECT_EQ(wallet->totalMoney, 1000);
    }
    T_Money* wallet = nullptr;
    T_Shop* shop = nullptr;
    VehicleSelect* selector = nullptr;
    UpgradeSystem* upgrades = nullptr;
};

TEST_F(StaleWalletTest, PartBoughtFromTheSavedBalance) {
    // Exactly the price, so the purchase passes and leaves 0; charging the cached 1000 would leave
    // 700.
    store().set_int("Coins", 300);
    shop->itemType = ItemType::Horn;
    shop->BuyItem();
    EXPECT_EQ(store().get_int("Coins"), 0);
    EXPECT_EQ(store().get_int("0Horn0"), 3);

    // Below the price, and the horn is marked unowned again so that a wrongly allowed purchase
    // would show in its key.
    store().set_int("Coins", 200);
    store().set_int("0Horn0", 0);
    shop->BuyItem();
    EXPECT_EQ(store().get_int("Coins"), 200);
    EXPECT_EQ(store().get_int("0Horn0"), 0);
}

TEST_F(StaleWalletTest, TruckBoughtFromTheSavedBalance) {
    store().set_int("Truck0", 0);
    // More than the cache this time: 5000 - 300 = 4700.
    store().set_int("Coins", 5000);
    selector->BuyCar();
    EXPECT_EQ(store().get_int("Coins"), 4700);
    // One coin short, so the truck stays unowned and the balance untouched.
    store().set_int("Coins", 299);
    store().set_int("Truck0", 0);
    selector->BuyCar();
    EXPECT_EQ(store().get_int("Truck0"), 0);
    EXPECT_EQ(store().get_int("Coins"), 299);
}

TEST_F(StaleWalletTest, UpgradeChargedFromTheSavedBalance) {
    // 301 - 300 leaves 1, a result the cached 1000 could not give.
    store().set_int("Coins", 301);
    upgrades->EngineUpgrade();
    EXPECT_EQ(store().get_int("Engine0"), 1);
    EXPECT_EQ(store().get_int("Coins"), 1);
}

}  // namespace
}  // namespace hp::test
