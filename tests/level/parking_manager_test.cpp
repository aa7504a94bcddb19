/*
 * Drives a parking level through wins, time-outs and time grants, and checks the coins, stars,
 * unlocks, stored times and panels that result. The usual path is to fill the store, build a
 * level, run one frame so that it starts, then park and let game time pass. The win comes 4.25 s
 * after parking and not yet at 4 s, so a shorter wait sees no pay-out. The case tables share one
 * engine and one store, which is why a case erases the store before it builds its level and
 * destroys its objects at the end.
 */
#include "level/parking_manager.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "level/time_down.hpp"
#include "level_fixture.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

// Used where a counter must stop at its upper limit instead of wrapping to a negative number.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

using ParkingManagerTest = LevelTest;

// The colour is checked on the renderer's own copy of the material. Tinting the shared asset
// instead would turn every other user of "ParkMarker" green. Leaving the place must bring white
// back, so the tint follows the current state and is not a one-way change.
TEST_F(ParkingManagerTest, MarkerGreenOnOwnMaterialWhileInPlace) {
    Level l = build_level();
    frames(1);
    park(*l.judge);
    frames(1);
    const Color green{0, 1, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(l.marker->materials()[0]->color, green);
    EXPECT_TRUE(l.marker->owns(0));
    // The shared asset, used by other renderers, stays as it was.
    EXPECT_EQ(engine.service<Assets>().get<Material>("ParkMarker")->color, white);
    park(*l.judge, false);
    frames(1);
    EXPECT_EQ(l.marker->materials()[0]->color, white);
}

// Wins with a given collision count and reports what the pay-out did.
TEST_F(ParkingManagerTest, PayOutByCollisionCount) {
    struct Case {
        std::int32_t collisions;
        std::int32_t coins;  // added to 1000
        const char* text;
        int star;            // picture shown: 1, 2, 3 or none (0)
        int stored_stars;    // "Star0" after the win; it held 2 before
        const char* jingle;  // empty: none
    };
    // Stars are overwritten, not kept at their best: two collisions turn the stored 2 into 1. From
    // three collisions on, the stored value stays at 2 and no picture is shown. The texts differ
    // in form on purpose of the check ("300", "$200", " 100"), so they have to match character by
    // character. With five collisions nothing is paid and the score text still reads "old".
    const Case cases[] = {
        {0, 300, "300", 3, 3, "success"},  {1, 200, "$200", 2, 2, "success"},
        {2, 100, " 100", 1, 1, "success"}, {3, 50, "50", 0, 2, "lost"},
        {5, 0, "old", 0, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collisions);
        store().erase_all();
        store().set_int(keys::kCoins, 1000);
        store().set_int(keys::kLevelXP, 1);
        // Starts at 2 so that a raised value (3), a lowered one (1) and an untouched one can be
        // told apart.
        store().set_int(keys::star(0), 2);
        store().set_int(keys::kTruckLevelNum, 1);
        Level l = build_level();
        l.judge->CollisionCount = c.collisions;
        frames(1);
        park(*l.judge);
        // Stops one frame short of the win. The next frame brings the total to 4.25 s and pays
        // out, which pins the moment to a single frame.
        seconds(4);
        EXPECT_EQ(field(*l.judge, "FinisheD"), false);
        frames(1);
        EXPECT_EQ(field(*l.judge, "FinisheD"), true);
        EXPECT_EQ(field(*l.judge, "Score"), true);
        EXPECT_EQ(store().get_int(keys::kCoins), 1000 + c.coins);
        EXPECT_EQ(store().get_int(keys::kLevelXP), 1 + c.coins);
        EXPECT_EQ(l.score->text, c.text);
        EXPECT_EQ(l.star1->active_self(), c.star == 1);
        EXPECT_EQ(l.star2->active_self(), c.star == 2);
        EXPECT_EQ(l.star3->active_self(), c.star == 3);
        EXPECT_EQ(store().get_int(keys::star(0)), c.stored_stars);
        if (*c.jingle)
            EXPECT_EQ(jingles(*l.judge), std::vector<std::string>{c.jingle});
        else
            EXPECT_TRUE(jingles(*l.judge).empty());
        // The best time is recorded only by a paid win.
        EXPECT_EQ(store().has(keys::truck_seconds(0)), c.collisions <= 3);
        // Every count is a win: counted, unlocking, success panel.
        EXPECT_EQ(store().get_int(keys::kTotalPassed), 1);
        EXPECT_EQ(store().get_int(keys::kTruckLevelNum), 2);
        EXPECT_TRUE(l.finishMenu->active_self());
        EXPECT_FALSE(l.timerCount->active_self());
        EXPECT_FALSE(l.digits->game_object().active_self());
        EXPECT_FALSE(l.controller->active_self());
        // No second pay-out, however long the truck stays.
        seconds(5);
        EXPECT_EQ(store().get_int(keys::kTotalPassed), 1);
        EXPECT_EQ(store().get_int(keys::kCoins), 1000 + c.coins);
        // The next case builds a whole new level in the same engine, so this one's objects must be
        // gone first or two judges would run side by side.
        for (GameObject* o : engine.root_objects()) engine.destroy(*o);
        frames(1);
    }
}

// The stored time is what was left on the clock, so a higher value is better. Minutes decide first
// and seconds only break a tie: 3:10 replaces 2:40 although 10 is less than 40, and 2:59 does not
// replace 3:10.
TEST_F(ParkingManagerTest, BestTimeMinutesThenSecondsOnlyBetter) {
    struct Case {
        bool stored;
        float stored_m, stored_s;
        float m, s;  // the clock at the win (the clock does not run: no time limit)
        float best_m, best_s;
        const char* best_text;
    };
    // The text drops fractions of a second, so 40.75 is stored in full but shown as 40. It also
    // starts with a space, unlike the current time.
    const Case cases[] = {
        {false, 0, 0, 2, 30.5f, 2, 30.5f, " 02:30"},    // never won
        {true, 2, 30, 2, 40.75f, 2, 40.75f, " 02:40"},  // equal minutes, more seconds
        {true, 2, 40, 2, 30, 2, 40, " 02:40"},          // equal minutes, fewer seconds
        {true, 2, 40, 3, 10, 3, 10, " 03:10"},          // more minutes, fewer seconds
        {true, 3, 10, 2, 59, 3, 10, " 03:10"},          // fewer minutes, more seconds
        {true, 12, 5, 12, 5, 12, 5, " 12:05"},          // the same time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.stored_m << ":" << c.stored_s << " then " << c.m << ":" << c.s);
        store().erase_all();
        // Level 4 instead of the default shows that the time keys follow the selected level.
        store().set_int(keys::kTruckLevelID, 4);
        if (c.stored) {
            store().set_float(keys::truck_minutes(4), c.stored_m);
            store().set_float(keys::truck_seconds(4), c.stored_s);
        }
        Level l = build_level();
        l.judge->minutes = c.m;
        l.judge->seconds = c.s;
        frames(1);
        park(*l.judge);
        seconds(4.25);
        ASSERT_EQ(field(*l.judge, "FinisheD"), true);
        EXPECT_FLOAT_EQ(store().get_float(keys::truck_minutes(4)), c.best_m);
        EXPECT_FLOAT_EQ(store().get_float(keys::truck_seconds(4)), c.best_s);
        EXPECT_EQ(l.best->text, c.best_text);
        EXPECT_EQ(l.current->text, l.judge->ReadCurrentTIme());
        for (GameObject* o : engine.root_objects()) engine.destroy(*o);
        frames(1);
    }
}

// Covers a level without a time limit: the clock stands still, its text is never written, and a
// win stores the time the level began with.
TEST_F(ParkingManagerTest, NoLimitClockNeverRunsStartTimeStored) {
    Level l = build_level(false);
    l.judge->minutes = 1;
    l.clock->text = "clock";
    frames(1);
    EXPECT_FALSE(l.judge->TimeDownMenu);
    // The clock stands at 1:59, which is 119 s, so 200 s would have run it out and disabled the
    // judge if it were counting.
    seconds(200);
    EXPECT_EQ(l.judge->seconds, 59);
    EXPECT_EQ(l.clock->text, "clock");
    EXPECT_TRUE(l.judge->enabled());
    park(*l.judge);
    seconds(4.25);
    EXPECT_EQ(store().get_float(keys::truck_minutes(0)), 1);
    EXPECT_EQ(store().get_float(keys::truck_seconds(0)), 59);
    EXPECT_EQ(l.current->text, "01:59");
}

// A win unlocks the next level only if the level number plus one equals the unlocked count. Level
// 4 with 5 unlocked gives 6, while level 0 with 2 unlocked is a replay and changes nothing. The
// total of passed games still goes up by one in both cases.
TEST_F(ParkingManagerTest, UnlocksOnlyWhenTopUnlockedLevelIsWon) {
    struct Case {
        int level, unlocked;
        int unlocked_after, passed_levels;
    };
    // The rows at the integer limit guard the plus one. Level kMax32 has no successor and must not
    // match, while kMax32 - 1 does match and counts as passed although the unlocked count cannot
    // grow.
    const Case cases[] = {
        {0, 1, 2, 1},
        {0, 2, 2, 0},
        {4, 5, 6, 1},
        {5, 5, 5, 0},
        {-1, 0, 1, 1},
        {kMax32, kMax32, kMax32, 0},
        {kMax32 - 1, kMax32, kMax32, 1},  // the count saturates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.unlocked);
        store().erase_all();
        store().set_int(keys::kTruckLevelID, c.level);
        store().set_int(keys::kTruckLevelNum, c.unlocked);
        store().set_int(keys::kPassedLevels, 0);
        Level l = build_level();
        frames(1);
        park(*l.judge);
        seconds(4.25);
        ASSERT_EQ(field(*l.judge, "FinisheD"), true);
        EXPECT_EQ(store().get_int(keys::kTruckLevelNum), c.unlocked_after);
        EXPECT_EQ(store().get_int(keys::kPassedLevels), c.passed_levels);
        EXPECT_EQ(store().get_int(keys::kTotalPassed), 1);
        EXPECT_EQ(store().get_int(keys::kTruckLevelID), c.level);
        for (GameObject* o : engine.root_objects()) engine.destroy(*o);
        frames(1);
    }
}

// The coins have room for 10 more and the smallest paid amount is 50, so a plain addition would
// overflow. The other two counters are already full and must stay there.
TEST_F(ParkingManagerTest, PayOutSaturatesAtTheInt32Limit) {
    store().set_int(keys::kCoins, kMax32 - 10);
    store().set_int(keys::kLevelXP, kMax32);
    store().set_int(keys::kTotalPassed, kMax32);
    Level l = build_level();
    frames(1);
    park(*l.judge);
    seconds(4.25);
    ASSERT_EQ(field(*l.judge, "FinisheD"), true);
    EXPECT_EQ(store().get_int(keys::kCoins), kMax32);
    EXPECT_EQ(store().get_int(keys::kLevelXP), kMax32);
    EXPECT_EQ(store().get_int(keys::kTotalPassed), kMax32);
}

// Calling finishx() only swaps the panels. It does not mark the level as finished, so nothing is
// paid, counted or stored.
TEST_F(ParkingManagerTest, FinishxShowsSuccessPanelWithoutPaying) {
    store().set_int(keys::kCoins, 10);
    Level l = build_level(true);
    l.judge->minutes = 1;
    frames(1);
    // Switched on by hand so that the later check proves finishx() hides it.
    l.timerCount->set_active(true);
    l.judge->finishx();
    EXPECT_TRUE(l.finishMenu->active_self());
    EXPECT_FALSE(l.timerCount->active_self());
    EXPECT_FALSE(l.digits->game_object().active_self());
    frames(4);
    EXPECT_EQ(field(*l.judge, "FinisheD"), false);
    EXPECT_EQ(field(*l.judge, "Score"), false);
    // Four frames take one second off the 59, giving 58 or less, so the limit of 58.5 holds only
    // if the clock kept counting.
    EXPECT_LT(l.judge->seconds, 58.5f);  // the clock runs on
    EXPECT_EQ(store().get_int(keys::kCoins), 10);
    EXPECT_EQ(store().get_int(keys::kTotalPassed), 0);
    EXPECT_FALSE(store().has(keys::star(0)));
}

// A grant goes through the static instance and adds five minutes, here from 1 to 6. The instance
// must be empty as soon as the judge is destroyed, before another frame runs, because a grant may
// arrive at that point.
TEST_F(ParkingManagerTest, InstanceIsNewestJudgeNullOnceGone) {
    Level l = build_level();
    EXPECT_EQ(ParkingManager::instance, l.judge);
    l.judge->minutes = 1;
    ParkingManager::grant_time(engine);
    EXPECT_EQ(l.judge->minutes, 6);
    EXPECT_TRUE(engine.log().contains("sure verildi"));

    engine.destroy(*l.judge);
    EXPECT_FALSE(ParkingManager::instance);
    // Removes the message of the first grant, which would otherwise make the last check fail.
    engine.log().clear();
    ParkingManager::grant_time(engine);
    EXPECT_TRUE(engine.log().contains("time grant ignored: no parking judge in the scene"));
    EXPECT_FALSE(engine.log().contains("sure verildi"));
    frames(1);
}

// The truck is parked when time runs out, and the grant must give it a fresh countdown instead of
// one that has already expired.
TEST_F(ParkingManagerTest, GrantAfterTimeOutRestartsTheCountdown) {
    Level l = build_level(true);
    l.judge->seconds = 1;
    frames(1);
    park(*l.judge);
    frames(8);
    ASSERT_FALSE(l.judge->enabled());
    EXPECT_EQ(l.clock->text, "00:00");
    seconds(10);  // the stale countdown would read "0" from here on
    l.judge->surever();
    EXPECT_EQ(l.digits->text, "3");
    frames(1);
    // Five minutes were added to an empty clock, and the first frame turns 5:00 into 4:59.
    EXPECT_EQ(l.judge->minutes, 4);
    EXPECT_EQ(l.judge->seconds, 59);
    EXPECT_EQ(l.digits->text, "3");
    seconds(1);
    EXPECT_EQ(l.digits->text, "2");
    // Together with the frame and the second before it, this makes 4.25 s since the grant, the
    // same wait as for a fresh parking.
    seconds(3);
    EXPECT_EQ(field(*l.judge, "FinisheD"), true);
}

// Here the countdown is a component of its own on the judge's object. It reports its end to the
// judge, which fails the level only if it has not been won yet.
TEST_F(ParkingManagerTest, LoneCountdownTimesOutOnceNotAfterAWin) {
    // Runs out: one failure, then it switches itself off.
    {
        Level l = build_level();
        TimeDown& countdown = l.judge->game_object().add_component<TimeDown>();
        countdown._text = l.clock;
        countdown.minutes = 1;
        countdown.seconds = 0.5f;
        frames(1);  // start
        // This text has no leading zeros and drops the fraction, so half a second reads as 0.
        EXPECT_EQ(l.clock->text, "1:0");
        frames(1);
        EXPECT_EQ(countdown.minutes, 1);
        frames(1);  // rolls over: one minute less, the text stays
        EXPECT_EQ(countdown.minutes, 0);
        EXPECT_EQ(countdown.seconds, 59);
        EXPECT_EQ(l.clock->text, "1:0");
        frames(1);
        // One quarter-second frame after the rollover leaves 58.75, shown as 58.
        EXPECT_EQ(l.clock->text, "0:58");
        countdown.seconds = 0.25f;
        frames(1);
        EXPECT_FALSE(countdown.enabled());
        EXPECT_FALSE(l.judge->enabled());
        EXPECT_TRUE(l.failedMenu->active_self());
        EXPECT_EQ(l.clock->text, "00:00");
        EXPECT_EQ(store().get_int(keys::kTotalFailed), 1);
        frames(4);
        EXPECT_EQ(store().get_int(keys::kTotalFailed), 1);
        // A time grant extends the judge's clock only.
        l.judge->surever();
        EXPECT_EQ(countdown.minutes, 0);
        EXPECT_FALSE(countdown.enabled());
        for (GameObject* o : engine.root_objects()) engine.destroy(*o);
        frames(1);
    }
    // Runs out after a win: the win stands.
    {
        store().erase_all();
        Level l = build_level();
        TimeDown& countdown = l.judge->game_object().add_component<TimeDown>();
        countdown.minutes = 0;
        // Six seconds lie after the win at 4.25 s but before the end of the waits at 7.25 s, so
        // the countdown expires on a level already won.
        countdown.seconds = 6;
        frames(1);
        park(*l.judge);
        seconds(4.25);
        ASSERT_EQ(field(*l.judge, "FinisheD"), true);
        seconds(3);
        EXPECT_FALSE(countdown.enabled());
        EXPECT_FALSE(l.failedMenu->active_self());
        EXPECT_TRUE(l.finishMenu->active_self());
        EXPECT_EQ(store().get_int(keys::kTotalFailed), 0);
    }
}

// Neither a judge nor a text is set, so reaching zero must switch the component off without using
// either.
TEST_F(ParkingManagerTest, LoneCountdownWithoutAJudgeJustStops) {
    GameObject& o = object("Clock");
    TimeDown& countdown = o.add_component<TimeDown>();
    countdown.seconds = 0.25f;
    frames(2);
    EXPECT_FALSE(countdown.enabled());
}

}  // namespace
}  // namespace hp::test
