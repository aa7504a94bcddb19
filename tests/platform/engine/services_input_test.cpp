// Input: key edges frame by frame, taps, keyboard axes, pointer and tilt.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services_fixture.hpp"

namespace hp::test {
namespace {

// The tests play the part of the driver: they report keys, pointer, scroll and tilt between
// frames, step the engine, and read what the game would see. Reports take effect only at the next
// frame, which fixes one state for all hooks of that frame. Edges such as down, up and scroll last
// a single frame, while held keys and tilt stay until something changes them. The axis test uses
// frames of 0.1 s to keep its ramp easy to follow by hand.
class InputTest : public ServicesTest {};

// What the driver reports before a frame, and what the game then reads.
struct KeyFrame {
    // Applied in list order before the frame is stepped; an empty list means the driver was
    // silent.
    std::vector<std::string> before;  // "press", "release", "tap"
    // Expected readings after that frame. Down and up are edges and can both be true, even with
    // held false.
    bool down, held, up;
};

// The frames of a case build on each other, so their order is part of the case.
struct KeyCase {
    const char* name;
    std::vector<KeyFrame> frames;
};

TEST_F(InputTest, KeyEdgesFollowTheDriverAtTheNextFrame) {
    // The last case shows how a tap ends: its release falls in the second frame, where the new
    // press also lands. That frame therefore has up and down together with the key held, and the
    // third has only held.
    const std::vector<KeyCase> cases = {
        {"press, hold, release",
         {{{"press"}, true, true, false},
          {{}, false, true, false},
          {{"release"}, false, false, true},
          {{}, false, false, false}}},
        {"tap is one frame down, up at the next",
         {{{"tap"}, true, true, false}, {{}, false, false, true}, {{}, false, false, false}}},
        {"press and release together give both edges",
         {{{"press", "release"}, true, false, true}, {{}, false, false, false}}},
        {"a second press while held is no new edge",
         {{{"press"}, true, true, false}, {{"press"}, false, true, false}}},
        {"release of a key not held does nothing", {{{"release"}, false, false, false}}},
        {"tap then press at the next frame: up and down again",
         {{{"tap"}, true, true, false}, {{"press"}, true, true, true}, {{}, false, true, false}}},
    };
    for (const KeyCase& c : cases) {
        // A new engine for each case, so that a key still held at the end of one cannot leak into
        // the next.
        Engine fresh;
        Input& in = fresh.service<Input>();
        int n = 0;
        for (const KeyFrame& f : c.frames) {
            for (const std::string& a : f.before) {
                if (a == "press") in.press(Key::Space);
                if (a == "release") in.release(Key::Space);
                if (a == "tap") in.tap(Key::Space);
            }
            fresh.frame(0.02);
            ++n;
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(n));
            EXPECT_EQ(in.get_key_down(Key::Space), f.down);
            EXPECT_EQ(in.get_key(Key::Space), f.held);
            EXPECT_EQ(in.get_key_up(Key::Space), f.up);
            // A key nobody touched must stay up, which catches state kept for the keyboard as a
            // whole.
            EXPECT_FALSE(in.get_key(Key::Escape));
        }
    }
}

// A behaviour sees the latched state in its hooks, from start on.
class KeyWatcher : public Behaviour {
  public:
    std::vector<std::string> seen;
    void start() override { note("start"); }
    void update() override { note("update"); }

  private:
    // Writes nothing when there is no edge, so the length of the list also shows in which frames
    // the edges were absent.
    void note(const char* hook) {
        auto& in = engine().service<Input>();
        if (in.get_key_down(Key::E)) seen.push_back(std::string(hook) + ":down");
        if (in.get_key_up(Key::E)) seen.push_back(std::string(hook) + ":up");
    }
};

TEST_F(InputTest, HooksOfTheFrameSeeTheSameEdges) {
    auto& w = object("W").add_component<KeyWatcher>();
    input().tap(Key::E);
    EXPECT_FALSE(input().get_key(Key::E));  // not before the next frame
    // Start and update both run in this first frame and both see the down edge. The second frame
    // brings update:up, the third adds nothing.
    frames(1);
    frames(1);
    frames(1);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"start:down", "update:down", "update:up"}));
}

TEST_F(InputTest, KeyNamesParseAndFormat) {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        // The cast relies on the key values running from 0 to kKeyCount - 1 without gaps.
        Key k = static_cast<Key>(i);
        EXPECT_EQ(parse_key(key_name(k)), k) << key_name(k);
    }
    // Single letters parse in either case, but longer names are exact: "space" is refused below
    // although Space is a key.
    EXPECT_EQ(parse_key("h"), Key::H);
    EXPECT_EQ(key_name(Key::Escape), "Escape");
    for (const char* bad : {"", "Spacebar", "AB", "1", "F13", "space"})
        EXPECT_FALSE(parse_key(bad).has_value()) << bad;
}

TEST_F(InputTest, AxisRampsAtThreeUnitsPerSecondOfRealTime) {
    Input& in = input();
    constexpr double dt = 0.1;
    in.press(Key::D);
    std::vector<float> seen;
    // Each frame adds 3 * 0.1 = 0.3. The fourth would give 1.2 and is capped at 1, while the raw
    // axis has no ramp.
    for (int i = 0; i < 5; ++i) {
        frames(1, dt);
        seen.push_back(in.get_axis("Horizontal"));
    }
    EXPECT_EQ(in.get_axis_raw("Horizontal"), 1.0f);
    std::vector<float> expected{0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << i;

    // Released: back towards 0 at the same rate, also with game time stopped.
    engine.set_time_scale(0);
    // One frame takes 1.0 down to 0.7. With the time scale at 0 this works only because the ramp
    // uses real time.
    in.release(Key::D);
    frames(1, dt);
    EXPECT_NEAR(in.get_axis("Horizontal"), 0.7f, 1e-5);
    EXPECT_EQ(in.get_axis_raw("Horizontal"), 0.0f);

    // The opposite key: snap to 0 first, then onwards in the same frame.
    in.press(Key::Left);
    frames(1, dt);
    // Without the snap the axis would still be positive here: 0.7 - 0.3 = 0.4. With it, the step
    // starts from 0 and gives -0.3.
    EXPECT_NEAR(in.get_axis("Horizontal"), -0.3f, 1e-5);
    EXPECT_EQ(in.get_axis_raw("Horizontal"), -1.0f);

    // Both directions held: the target is 0.
    in.press(Key::Right);
    frames(1, dt);
    EXPECT_NEAR(in.get_axis("Horizontal"), 0.0f, 1e-5);

    // The other axis and unknown names.
    in.press(Key::S);
    frames(1, dt);
    EXPECT_NEAR(in.get_axis("Vertical"), -0.3f, 1e-5);
    EXPECT_EQ(in.get_axis("Throttle"), 0.0f);
}

TEST_F(InputTest, PointerTouchesAndMouseButton) {
    Input& in = input();
    in.pointer_down({10, 20});
    EXPECT_EQ(in.touch_count(), 0);
    frames(1);
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).position, (Vec2{10, 20}));
    EXPECT_TRUE(in.get_mouse_button_down(0));
    EXPECT_TRUE(in.get_mouse_button(0));
    EXPECT_FALSE(in.get_mouse_button(1));

    in.pointer_move({15, 20});
    // Two moves within one frame merge: from (10, 20) to (18, 16) the delta is (8, -4), not just
    // the last step. The Mouse X axis then reads a tenth of it, 0.8.
    in.pointer_move({18, 16});
    frames(1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{8, -4}));
    EXPECT_EQ(in.mouse_delta(), (Vec2{8, -4}));
    EXPECT_NEAR(in.get_axis("Mouse X"), 0.8f, 1e-6);
    EXPECT_FALSE(in.get_mouse_button_down(0));

    // A second finger; the first stands still.
    in.pointer_down({100, 100}, 1);
    frames(1);
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{0, 0}));
    EXPECT_EQ(in.touch(1).fingerId, 1);

    // An ended touch is listed in the frame it ends, gone at the next.
    in.pointer_up({18, 16});
    frames(1);
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.get_mouse_button_up(0));
    EXPECT_FALSE(in.get_mouse_button(0));
    frames(1);
    ASSERT_EQ(in.touch_count(), 1);
    // The list closes up, so index 0 now holds finger 1. An index is not an id and may mean
    // another finger in the next frame.
    EXPECT_EQ(in.touch(0).fingerId, 1);
    EXPECT_FALSE(in.get_mouse_button_up(0));

    in.scroll(2);
    frames(1);
    EXPECT_EQ(in.mouse_scroll_delta().y, 2.0f);
    // Scroll is an amount per frame, so it falls back to 0 without any report from the driver.
    frames(1);
    EXPECT_EQ(in.mouse_scroll_delta().y, 0.0f);
}

TEST_F(InputTest, TiltTakesEffectAtTheNextFrameAndStays) {
    Input& in = input();
    in.set_tilt({0.5f, -0.2f, -1});
    EXPECT_EQ(in.acceleration(), (Vec3{0, 0, 0}));
    frames(1);
    EXPECT_EQ(in.acceleration(), (Vec3{0.5f, -0.2f, -1}));
    // Unlike scroll, tilt is a lasting state: three silent frames leave it as it was.
    frames(3);
    EXPECT_EQ(in.acceleration(), (Vec3{0.5f, -0.2f, -1}));
}

}  // namespace
}  // namespace hp::test
