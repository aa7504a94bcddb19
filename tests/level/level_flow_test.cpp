// The behaviours around an attempt that scenarios cannot read directly: the
// stopwatch format, the statistics slider, quitting, quality levels and the
// loader without levels.

#include <gtest/gtest.h>

#include "level/level_loader.hpp"
#include "level/main_menu.hpp"
#include "level/statistics.hpp"
#include "level/success.hpp"
#include "level/timer.hpp"
#include "level_fixture.hpp"
#include "platform/engine/app.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

using LevelFlowTest = LevelTest;

// Quarter-second frames add up without rounding error, so the hundredths can be compared exactly
// as 25, 50 and 75.
TEST_F(LevelFlowTest, StopwatchReadsMinutesSecondsHundredths) {
    Text& text = label("Stopwatch");
    text.game_object().add_component<Timer>().timerLabel = text;
    frames(1);
    // The first frame still reads zero; the time run after it is what counts.
    EXPECT_EQ(text.text, "00 : 00 : 00");
    seconds(65.25);
    EXPECT_EQ(text.text, "01 : 05 : 25");
    // 65.25 + 60.25 = 125.5 seconds, which is 2 minutes, 5 seconds and 50 hundredths.
    seconds(60.25);
    EXPECT_EQ(text.text, "02 : 05 : 50");
    // Brings the total to 3600.75 seconds. Minutes run on to 60 instead of wrapping into hours.
    seconds(3600 - 125.5 + 0.75);
    EXPECT_EQ(text.text, "60 : 00 : 75");
}

// Runs the same screen with XP inside, above, below and far above the bar's range; the other
// counters stay the same in every case.
TEST_F(LevelFlowTest, StatisticsShowCountersAndClampTheXpBar) {
    struct Case {
        int xp;
        float max;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {42, 100, 42, "42"},
        {250, 100, 100, "100"},
        {-5, 100, 0, "0"},
        {2000000000, 1000, 1000, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        store().set_int(keys::kTotalPassed, 7);
        store().set_int(keys::kTotalFailed, 3);
        store().set_int(keys::kPassedLevels, 2);
        store().set_int(keys::kTotalCollisions, 11);
        store().set_int(keys::kCoins, 1400);
        store().set_int(keys::kLevelXP, c.xp);
        engine.begin_batch();
        GameObject& screen = object("Stats");
        Statistics& stats = screen.add_component<Statistics>();
        stats.TotalPassed = label("Passed", &screen);
        stats.TotalFailed = label("Failed", &screen);
        stats.PassedLevels = label("Levels", &screen);
        stats.TotalCollisions = label("Collisions", &screen);
        stats.TotalScores = label("Scores", &screen);
        stats.levelXpTXT = label("Xp", &screen);
        Slider& bar = object("Bar", &screen).add_component<Slider>();
        // With this lower end a value of -5 would fit on the bar. The expected 0 therefore shows
        // that the screen keeps XP from going below zero whatever the bar was set to.
        bar.set_min_value(-50);
        bar.set_max_value(c.max);
        stats.levelXP = bar;
        engine.end_batch();
        frames(1);
        EXPECT_EQ(stats.TotalPassed->text, "7");
        EXPECT_EQ(stats.TotalFailed->text, "3");
        EXPECT_EQ(stats.PassedLevels->text, "2");
        EXPECT_EQ(stats.TotalCollisions->text, "11");
        EXPECT_EQ(stats.TotalScores->text, "1400 $");
        EXPECT_EQ(bar.value(), c.value);
        // The label shows the limited value and not the saved one: 250 XP on a bar up to 100 reads
        // 100.
        EXPECT_EQ(stats.levelXpTXT->text, c.text);
        // Removes the screen and lets a frame pass, so that the next case builds its own from
        // newly saved values.
        engine.destroy(screen);
        frames(1);
    }
}

TEST_F(LevelFlowTest, MenuQuitsAndSuccessPanelSetsQuality) {
    GameObject& menu = object("Menu");
    MainMenu& main = menu.add_component<MainMenu>();
    Success& success = menu.add_component<Success>();
    frames(1);
    App& app = engine.service<App>();
    // The three quality calls take effect at once, without a frame in between.
    success.low();
    EXPECT_EQ(app.quality_level(), 0);
    success.med();
    EXPECT_EQ(app.quality_level(), 1);
    success.highs();
    EXPECT_EQ(app.quality_level(), 2);
    // Checked just before Exit, so the request that follows can come from nothing else.
    EXPECT_FALSE(app.quit_requested());
    main.Exit();
    EXPECT_TRUE(app.quit_requested());
}

// The manager field is not set by the test; the panel has to find the judge by itself within one
// frame.
TEST_F(LevelFlowTest, SuccessFindsTheJudgeAtItsFirstFrameEnd) {
    Level l = build_level();
    Success& success = object("Panels").add_component<Success>();
    engine.frame(kDt);
    EXPECT_EQ(success.manager, l.judge);
    // Without a judge (removed by a collision failure) the help control does nothing.
    engine.destroy(*l.judge);
    // The test passes if this call returns, although the judge that the panel found earlier is
    // gone.
    success.ActiveHelper();
}

TEST_F(LevelFlowTest, LoaderWithoutLevelsSaysSo) {
    // The loader's list is left empty, so the first frame should report that instead of showing a
    // level.
    object("Levels").add_component<LevelLoader>();
    frames(1);
    EXPECT_TRUE(engine.log().contains("level loader has no levels to show"));
}

}  // namespace
}  // namespace hp::test
