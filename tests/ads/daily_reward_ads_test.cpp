/*
 * Checks the countdown text of the daily gift and that the time of the last claim survives in a
 * save file. The text is tested as a plain function over a table. The restart is played with two
 * engines in turn on one file, each with the same small scene and a clock set by hand, so the time
 * left is exact.
 */
#include "ads/daily_reward_ads.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "ads_fixture.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "state/keys.hpp"
#include "state/t_money.hpp"

namespace hp::test {
namespace {

TEST(DailyGiftCountdown, MinutesAndRoundedSecondsOfTheHour) {
    // Only the part within the hour is shown, rounded to whole seconds with halves going up. 7325
    // s is two hours and 125 s, so it reads 02 m 05 s; 1.0e9 s leaves 2800 s after whole hours, so
    // 46 m 40 s.
    const std::pair<float, const char*> cases[] = {
        {29.98f, "00 m 30 s "},  {25.0f, "00 m 25 s "},   {0.4f, "00 m 00 s "},
        {0.5f, "00 m 01 s "},    {61.2f, "01 m 01 s "},   {3599.0f, "59 m 59 s "},
        {3600.0f, "00 m 00 s "}, {7325.0f, "02 m 05 s "}, {1.0e9f, "46 m 40 s "},
    };
    for (auto [remaining, text] : cases)
        EXPECT_EQ(DailyRewardads::countdown_text(remaining), text) << remaining;
}

class DailyGift : public AdsGameTest {
  protected:
    static constexpr std::uint64_t kStart = 638'000'000'000'000'000ULL;

    // Works on whichever engine it is given, so a test can build the same scene twice. The clock
    // is set before any object exists, and the references are wired before the batch closes.
    DailyRewardads& build(Engine& e) {
        e.clock().set_manual(kStart);
        e.begin_batch();
        GameObject& wallet = e.create_object("Wallet");
        auto& money = wallet.add_component<T_Money>();
        money.totalMoneyKey = "Coins";
        GameObject& b = e.create_object("Gift");
        auto& button = b.add_component<Button>();
        auto& label = e.create_object("Timer", &b).add_component<Text>();
        label.text = "scene";
        auto& gift = e.create_object("Daily").add_component<DailyRewardads>();
        gift.button = &button;
        gift.GiftTimer = &label;
        gift.parasistemi = &money;
        e.end_batch();
        return gift;
    }
};

TEST_F(DailyGift, StoredTickTextSurvivesARestartViaAFile) {
    // The random seed and the fixture's address go into the folder name to keep runs apart.
    auto dir =
        std::filesystem::temp_directory_path() /
        ("haulpark-gift-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir);
    auto file = dir / "save.db";
    {
        Engine first;
        // The file store must be in place before build, so that the components work on the saved
        // values from the start.
        first.service<StoreService>().replace(SaveStore::open_file(file, first.log()));
        DailyRewardads& gift = build(first);
        first.frame(0.02);
        gift.GiftClick();
        // The ticks are stored as decimal text, not as a number, and the second engine has to read
        // that same text back.
        EXPECT_EQ(save_store(first).get_string(keys::kLastGiftGive), std::to_string(kStart));
        EXPECT_EQ(save_store(first).get_int(keys::kCoins), 500);
    }
    {
        // The first engine has left its scope by now, so this one knows the claim only through the
        // file.
        Engine second;
        second.service<StoreService>().replace(SaveStore::open_file(file, second.log()));
        DailyRewardads& gift = build(second);
        second.clock().set_manual(kStart + 10'000 * DeviceClock::kTicksPerMillisecond);
        second.frame(0.02);
        EXPECT_EQ(gift.lastGiftGive, kStart);
        EXPECT_FALSE(gift.button->interactable);
        // Ten seconds after the claim 20 s remain, which makes the whole wait 30 s.
        EXPECT_EQ(gift.GiftTimer->text, "00 m 20 s ");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hp::test
