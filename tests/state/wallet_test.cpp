// The wallet and the start bonus where scenarios cannot reach: random ranges,
// the 32-bit edges, and which wallet is `instance`.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/register_types.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/statics.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/rastgele.hpp"
#include "state/t_money.hpp"

namespace hp {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Gives each test its own engine and store, with the static state reset so that a wallet from an
// earlier test cannot still be the instance.
class WalletTest : public ::testing::Test {
  protected:
    WalletTest() {
        register_all_types();
        reset_statics();
    }
    Engine engine;
    SaveStore& store() { return save_store(engine); }
    // The key is set before the next frame, which is when the wallet starts. No label or emitter
    // is added.
    T_Money& wallet(std::string name = "Wallet") {
        T_Money& w = engine.create_object(std::move(name)).add_component<T_Money>();
        w.totalMoneyKey = std::string(keys::kCoins);
        return w;
    }
};

TEST_F(WalletTest, RandomGrantIsOneThousandToNineteenNinetyNine) {
    T_Money& w = wallet();
    engine.frame(0.02);
    // Both begin outside the expected range, so the first draw replaces them.
    int low = 2000, high = 0;
    for (int i = 0; i < 3000; ++i) {
        // Starting each draw from zero makes the stored balance equal to the grant itself.
        store().set_int(keys::kCoins, 0);
        w.rastgele();
        const int amount = store().get_int(keys::kCoins);
        low = std::min(low, amount);
        high = std::max(high, amount);
    }
    EXPECT_GE(low, 1000);
    EXPECT_LE(high, 1999);
    // With even draws, 3000 tries miss all ten lowest values with a chance of about 0.99 to the
    // power 3000, so a failure points to the range and not to luck.
    EXPECT_LT(low, 1010);  // the whole range is used
    EXPECT_GT(high, 1989);
}

TEST_F(WalletTest, StartBonusGrants4800To4999OncePerCreation) {
    int low = 5000, high = 0;
    for (int i = 0; i < 1000; ++i) {
        store().set_int(keys::kCoins, 100);
        GameObject& o = engine.create_object("Bonus");
        rastgele& bonus = o.add_component<rastgele>();
        bonus.totalMoneyKey = std::string(keys::kCoins);
        engine.frame(0.02);
        // The second frame catches a bonus that repeats: two grants would add at least 9600 and
        // break the upper bound.
        engine.frame(0.02);
        // The component keeps the balance from before its grant, while the store already holds the
        // larger sum.
        EXPECT_EQ(bonus.totalMoney, 100);
        const int amount = store().get_int(keys::kCoins) - 100;
        low = std::min(low, amount);
        high = std::max(high, amount);
        engine.destroy(o);
    }
    EXPECT_GE(low, 4800);
    EXPECT_LE(high, 4999);
    EXPECT_LT(low, 4810);
    EXPECT_GT(high, 4989);
}

TEST_F(WalletTest, BalanceChangesSaturateAtTheInt32Limits) {
    T_Money& w = wallet();
    // SetMoney adds to the balance despite its name: five below the maximum plus 100 has to clamp.
    store().set_int(keys::kCoins, kMax32 - 5);
    engine.frame(0.02);
    w.SetMoney(100);
    EXPECT_EQ(w.GetMoney(), kMax32);
    EXPECT_EQ(store().get_int(keys::kCoins), kMax32);
    w.yuzelli();
    w.bir();
    EXPECT_EQ(store().get_int(keys::kCoins), kMax32);

    // A debt of 10 plus the int32 minimum would fall below the range, so the sum must stop at the
    // minimum.
    store().set_int(keys::kCoins, -10);
    engine.frame(0.02);
    w.ChangeMoney(kMin32);
    EXPECT_EQ(store().get_int(keys::kCoins), kMin32);
    // A charge never takes a balance below its amount.
    w.kazass();
    w.boya();
    EXPECT_EQ(store().get_int(keys::kCoins), kMin32);

    // The developer grant saturates too.
    engine.service<App>().set_config("debugKeys", "true");
    // Leaves room for 1 only, so a larger grant has to clamp.
    store().set_int(keys::kCoins, kMax32 - 1);
    // The tap is queued first because the wallet reacts to the key during the following frame.
    engine.service<Input>().tap(Key::E);
    engine.frame(0.02);
    EXPECT_EQ(store().get_int(keys::kCoins), kMax32);
}

TEST_F(WalletTest, InstanceIsTheWalletThatStartedLast) {
    T_Money& first = wallet("First");
    engine.frame(0.02);
    EXPECT_EQ(T_Money::instance, &first);
    T_Money& second = wallet("Second");
    EXPECT_EQ(T_Money::instance, &first);  // not before it starts
    engine.frame(0.02);
    EXPECT_EQ(T_Money::instance, &second);
    engine.destroy(second.game_object());
    // The first wallet still exists, but the instance does not fall back to it; it is empty as
    // soon as the second is destroyed.
    EXPECT_FALSE(T_Money::instance);
}

TEST_F(WalletTest, WorksWithoutLabelOrEmitter) {
    T_Money& w = wallet();
    engine.frame(0.02);
    // Sound and display calls must do nothing harmful here, and the balance must still reach the
    // store afterwards.
    w.PlayAudio(0);
    w.UpdateDisplay();
    w.SetMoney(5);
    EXPECT_EQ(store().get_int(keys::kCoins), 5);
}

}  // namespace
}  // namespace hp
