// Leaving the window: the clock stops unless the game paused itself, the
// sound is muted, and coming back restores what was stopped here.

#include <gtest/gtest.h>

#include "platform/engine/frame_stats.hpp"
#include "platform/engine/window_focus.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

class WindowFocusTest : public ServicesTest {
  protected:
    WindowFocus& focus() { return engine.service<WindowFocus>(); }
};

TEST_F(WindowFocusTest, MenuClockStopsAndResumes) {
    engine.set_time_scale(0.5);
    frames(1);
    focus().set_focused(false);
    EXPECT_TRUE(focus().focused());  // from the next frame
    frames(1);
    EXPECT_FALSE(focus().focused());
    EXPECT_TRUE(focus().muted());
    EXPECT_TRUE(focus().clock_stopped());
    EXPECT_DOUBLE_EQ(engine.time_scale(), 0);
    const double t = engine.time();
    frames(10);
    EXPECT_DOUBLE_EQ(engine.time(), t);
    focus().set_focused(false);  // repeated: nothing changes
    focus().set_focused(true);
    frames(1);
    EXPECT_FALSE(focus().muted());
    EXPECT_DOUBLE_EQ(engine.time_scale(), 0.5);
    EXPECT_GT(engine.time(), t);
}

TEST_F(WindowFocusTest, SelfPausedGameStaysPaused) {
    int lost = 0, back = 0;
    focus().lost.subscribe([&] {
        ++lost;
        engine.set_time_scale(0);  // as a pause menu does
    });
    focus().regained.subscribe([&] { ++back; });
    focus().set_focused(false);
    frames(1);
    EXPECT_FALSE(focus().clock_stopped());
    focus().set_focused(true);
    frames(1);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(back, 1);
    EXPECT_DOUBLE_EQ(engine.time_scale(), 0);
    // A time scale the game set while away is kept.
    focus().set_focused(false);
    frames(1);
    engine.set_time_scale(1);
    engine.set_time_scale(2);
    focus().set_focused(true);
    frames(1);
    EXPECT_DOUBLE_EQ(engine.time_scale(), 2);
}

TEST_F(WindowFocusTest, FrameStatsKeepHistoryAndRate) {
    FrameStats& stats = engine.service<FrameStats>();
    EXPECT_FALSE(stats.shown());
    EXPECT_EQ(stats.frames_per_second(), 0);
    frames(3, 0.02);
    frames(1, 0.04);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_DOUBLE_EQ(stats.sample(0).interval, 0.04);
    EXPECT_DOUBLE_EQ(stats.frames_per_second(), 4 / 0.1);
    EXPECT_GE(stats.sample(0).simulation, 0);
    stats.add_render_time(0.005);
    EXPECT_DOUBLE_EQ(stats.sample(0).render, 0.005);
    EXPECT_DOUBLE_EQ(stats.average().render, 0.005 / 4);
    frames(static_cast<int>(FrameStats::kHistory) + 5);
    EXPECT_EQ(stats.size(), FrameStats::kHistory);
    EXPECT_NEAR(stats.frames_per_second(), 50, 1e-9);
    EXPECT_DOUBLE_EQ(stats.sample(FrameStats::kHistory).interval, 0);  // beyond the history
}

}  // namespace
}  // namespace hp::test
