// The input feed: what a front end gathered between two frames reaches each
// engine service in order, and the feed is empty afterwards.
#include "platform/engine/input_feed.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/app.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/frame_stats.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/window_focus.hpp"

namespace hp {
namespace {

// Records the checkpoints the engine announces.
class Checkpoints final : public Service {
  public:
    void checkpoint(Checkpoint why) override { seen.push_back(why); }
    std::vector<Checkpoint> seen;
};

struct Feed : ::testing::Test {
    // install_service takes ownership and gives back a reference, which stays usable as long as
    // the engine does. The engine is declared before the reference, so it exists by the time this
    // runs.
    Feed() : checkpoints(engine.install_service(std::make_unique<Checkpoints>())) {}
    Input& input() { return engine.service<Input>(); }
    // Every hand-over also checks that the feed was emptied, so a test can fill the same feed
    // again without repeating old input.
    void hand_over() {
        apply_feed(engine, feed);
        EXPECT_TRUE(feed.empty());
    }

    Engine engine;
    Checkpoints& checkpoints;
    InputFeed feed;
};

TEST_F(Feed, KeysPointersWheelTiltAndPadsReachInputInOrder) {
    feed.key(Key::Up, true);
    feed.pointer_down({10, 20}, 0);
    feed.pointer_move({12, 22}, 0);
    // A second pointer goes down while the first is still held. Order must hold across pointers
    // and not just within each: sorted by pointer, this press would come after the release of
    // pointer 0.
    feed.pointer_down({100, 50}, 2);
    feed.pointer_up({12, 22}, 0);
    feed.scroll(2);
    feed.tilt({0.5f, -1, 0});
    // The pad has to connect before its button and axis, as Input ignores reports for a pad it
    // does not know.
    feed.pad_connected(4);
    feed.pad_button(4, PadButton::A, true);
    feed.pad_axis(4, PadAxis::LeftX, -1);
    hand_over();
    // Key and button edges belong to a frame, so one must run before they can be read.
    engine.frame(0.02);
    EXPECT_TRUE(input().get_key_down(Key::Up));
    const auto events = input().pointer_events();
    // Stops the test on a wrong count, since the loop below indexes events by the expected list.
    ASSERT_EQ(events.size(), 4u);
    const std::vector<std::pair<PointerEvent::Kind, int>> expected = {{PointerEvent::Kind::Down, 0},
                                                                      {PointerEvent::Kind::Move, 0},
                                                                      {PointerEvent::Kind::Down, 2},
                                                                      {PointerEvent::Kind::Up, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].first) << i;
        EXPECT_EQ(events[i].id, expected[i].second) << i;
    }
    EXPECT_EQ(events[3].position, (Vec2{12, 22}));
    EXPECT_EQ(input().acceleration(), (Vec3{0.5f, -1, 0}));
    EXPECT_TRUE(input().pad_present());
    EXPECT_TRUE(input().get_pad_button_down(PadButton::A));
    EXPECT_FLOAT_EQ(input().get_pad_axis(PadAxis::LeftX), -1);

    // The key stayed down through the first frame, so its release is an edge of the second.
    feed.key(Key::Up, false);
    feed.pad_disconnected(4);
    hand_over();
    engine.frame(0.02);
    EXPECT_TRUE(input().get_key_up(Key::Up));
    EXPECT_FALSE(input().pad_present());
}

TEST_F(Feed, TheWindowsStateReachesAppFocusSchemeAndStats) {
    feed.screen(800, 450, 2);
    feed.control_scheme(ControlDevice::Touch);
    feed.full_screen(true);
    feed.show_stats(true);
    hand_over();
    engine.frame(0.02);
    App& app = engine.service<App>();
    EXPECT_EQ(app.screen_width(), 800);
    EXPECT_EQ(app.screen_height(), 450);
    EXPECT_FLOAT_EQ(app.screen_density(), 2);
    EXPECT_EQ(engine.service<ControlScheme>().device(), ControlScheme::Device::Touch);
    EXPECT_TRUE(app.full_screen());
    FrameStats& stats = engine.service<FrameStats>();
    EXPECT_TRUE(stats.shown());
    // No frame runs between this hand-over and the check: the time must show in sample 0 at once.
    feed.render_time(0.004);
    hand_over();
    EXPECT_DOUBLE_EQ(stats.sample(0).render, 0.004);
}

// Lost focus (the keyboard went elsewhere) is a checkpoint and mutes; a
// minimised window mutes without one; back, the sound returns; closing is the
// quit checkpoint.
TEST_F(Feed, FocusAndClosingAreCheckpoints) {
    WindowFocus& focus = engine.service<WindowFocus>();
    struct Case {
        bool focused, lost;
        bool muted;
    };
    // The cases share one engine, so each starts from the state the last one left. Muted goes
    // true, false, true, false, while FocusLost is announced in the first case only.
    const std::vector<Case> cases = {
        {false, true, true}, {true, false, false}, {false, false, true}, {true, false, false}};
    for (const Case& c : cases) {
        checkpoints.seen.clear();
        feed.window_focus(c.focused, c.lost);
        hand_over();
        engine.frame(0.02);
        EXPECT_EQ(focus.muted(), c.muted) << c.focused << c.lost;
        // (Stopping the clock while unfocused is a pause checkpoint of its own.)
        const bool focus_lost = std::find(checkpoints.seen.begin(), checkpoints.seen.end(),
                                          Checkpoint::FocusLost) != checkpoints.seen.end();
        // The list is searched, not compared as a whole, because other checkpoints may be in it.
        EXPECT_EQ(focus_lost, c.lost) << c.focused << c.lost;
    }
    // Drops what the last case recorded, so the exact comparison below sees only the closing. No
    // frame runs here: Quit has to come out of the hand-over itself.
    checkpoints.seen.clear();
    feed.closing();
    hand_over();
    EXPECT_EQ(checkpoints.seen, std::vector<Checkpoint>{Checkpoint::Quit});
}

}  // namespace
}  // namespace hp
