// The parts shop stores each kind of part under its own key scheme: the
// truck index first, then the kind's word (and the item for ownership).

#include "garage/t_shop.hpp"
#include "garage_fixture.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "state/t_money.hpp"

namespace hp::test {
namespace {

// Buys one part of each kind through T_Shop and reads back the keys left in the memory store, then
// tries item numbers the price list doesn't hold. A purchase takes its price from the list of the
// chosen kind and its money from the balance under the wallet's totalMoneyKey. The frame after
// end_batch comes before the first purchase.
class ShopKeysTest : public GarageTest {};

TEST_F(ShopKeysTest, EveryKindBuysUnderItsOwnKeys) {
    struct Row {
        ItemType type;
        const char* owned;
        const char* selected;
    };
    // Truck 2, item 4. Teker and Sticker don't use their own names as the word: they share the
    // Ring stem and differ by a suffix, so the keys must be matched letter for letter.
    const Row rows[] = {
        {ItemType::Ring, "2Ring4", "2RingID"},
        {ItemType::Horn, "2Horn4", "2HornID"},
        {ItemType::Guard, "2Guard4", "2GuardID"},
        {ItemType::Roof, "2Roof4", "2RoofID"},
        {ItemType::Exhaust, "2Exhaust4", "2ExhaustID"},
        {ItemType::Teker, "2Rings4", "2RingIDteker"},
        {ItemType::Sticker, "2Ringsticker4", "2RingIDsticker"},
    };
    store().set_int("Coins", 1000);
    engine.begin_batch();
    T_Money& wallet = object("Wallet").add_component<T_Money>();
    wallet.totalMoneyKey = "Coins";
    T_Shop& shop = object("Shop").add_component<T_Shop>();
    engine.end_batch();
    // Five entries make item 4 the last valid index, and the only one that costs anything.
    for (ItemType type : {ItemType::Ring, ItemType::Horn, ItemType::Guard, ItemType::Roof,
                          ItemType::Exhaust, ItemType::Teker, ItemType::Sticker})
        shop.lists(type).price = {0, 0, 0, 0, 10};
    frames(1);
    for (const Row& row : rows) {
        shop.carID = 2;
        shop.itemID = 4;
        shop.itemType = row.type;
        shop.BuyItem();
        EXPECT_EQ(store().get_int(row.owned), 3) << row.owned;
        EXPECT_EQ(store().get_int(row.selected), 4) << row.selected;
    }
    // Seven purchases at 10 leave 930. Two keys for each kind plus Coins make 15, so a clash
    // between kinds or a stray key would change the count.
    EXPECT_EQ(store().get_int("Coins"), 1000 - 7 * 10);
    EXPECT_EQ(store().keys().size(), 1u + 14u);
}

TEST_F(ShopKeysTest, AnOfferOutsideThePriceListBuysNothing) {
    store().set_int("Coins", 1000);
    engine.begin_batch();
    object("Wallet").add_component<T_Money>().totalMoneyKey = "Coins";
    GameObject& window = object("Window");
    T_Shop& shop = object("Shop").add_component<T_Shop>();
    shop.shopWindow = &window;
    shop.horn.price = {5, 5};
    engine.end_batch();
    frames(1);
    // With two prices, 2 is the first index past the end and -1 lies before the start.
    for (int bad : {2, -1}) {
        shop.itemType = ItemType::Horn;
        shop.itemID = bad;
        shop.BuyItem();
        EXPECT_FALSE(window.active_self());
    }
    EXPECT_EQ(store().get_int("Coins"), 1000);
    EXPECT_EQ(store().keys().size(), 1u);
    EXPECT_TRUE(logged("has no price; nothing bought"));
}

}  // namespace
}  // namespace hp::test
