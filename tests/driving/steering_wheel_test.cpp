// The on-screen steering wheel, turned by pointer events routed to its widget.

#include <gtest/gtest.h>

#include <cmath>

#include "driving/steering_wheel.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

// Centre (100, 100) on screen.
constexpr Rect kWheelRect{0, 0, 200, 200};

class SteeringWheelTest : public ::testing::Test {
  protected:
    std::unique_ptr<Engine> engine_ptr = make_test_engine();
    Engine& engine = *engine_ptr;
    SteeringWheel* wheel = nullptr;

    void SetUp() override {
        engine.register_scene("Wheel", [](Engine& e) {
            GameObject& o = e.create_object("Wheel");
            o.add_component<RectTransform>().rect = kWheelRect;
            auto& image = o.add_component<Image>();
            o.add_component<SteeringWheel>().UI_Element = image;
        });
        engine.load_scene("Wheel");
        engine.frame(kDt);
        wheel = engine.find("Wheel")->get_component<SteeringWheel>();
    }
    Input& input() { return engine.service<Input>(); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kDt);
    }
    void down(float x, float y) {
        input().pointer_down({x, y});
        frames();
    }
    void move(float x, float y) {
        input().pointer_move({x, y});
        frames();
    }
    void up(float x, float y) {
        input().pointer_up({x, y});
        frames();
    }
    float widget_angle() { return wheel->transform().local_euler_angles().z; }
};

TEST_F(SteeringWheelTest, CentreIsTheRectanglesMiddle) {
    EXPECT_EQ(wheel->centerPoint, (Vec2{100, 100}));
    EXPECT_TRUE(wheel->rectT);
}

TEST_F(SteeringWheelTest, DraggingRoundTheCentreTurnsTheWheel) {
    down(100, 180);  // straight up
    EXPECT_TRUE(wheel->wheelBeingHeld);
    EXPECT_NEAR(wheel->wheelPrevAngle, 0, 1e-4f);
    move(180, 100);  // a quarter turn clockwise on the right
    EXPECT_NEAR(wheel->wheelAngle, 90, 1e-3f);
    EXPECT_NEAR(wheel->GetClampedValue(), 0.45f, 1e-5f);
    EXPECT_NEAR(widget_angle(), 270, 1e-2f);  // drawn at -90
    const float near_top = std::atan(1.0f / 80) * kRad2Deg;
    move(101, 180);  // and back, just right of the top
    EXPECT_NEAR(wheel->wheelAngle, near_top, 1e-3f);
    move(20, 100);  // then a quarter turn anticlockwise on the left
    EXPECT_NEAR(wheel->wheelAngle, near_top - (90 - near_top), 1e-3f);
    EXPECT_EQ(wheel->GetAngle(), wheel->wheelAngle);
}

TEST_F(SteeringWheelTest, TurnStopsAtTheLimit) {
    struct Case {
        float side;  // 1: clockwise round the right, -1: anticlockwise round the left
        float limit;
    };
    for (const Case c : {Case{1, 200}, Case{-1, -200}}) {
        down(100, 180);
        // Round past the bottom and up the far side: well over 200 degrees.
        move(100 + 80 * c.side, 100);
        move(100 + 5 * c.side, 20);
        move(100 - 80 * c.side, 100);
        move(100 - 60 * c.side, 160);
        EXPECT_EQ(wheel->wheelAngle, c.limit);
        EXPECT_EQ(wheel->GetClampedValue(), c.limit / 200);
        up(100 - 60 * c.side, 160);
        wheel->wheelAngle = 0;
    }
}

TEST_F(SteeringWheelTest, DragsNearTheCentreDoNotTurn) {
    down(100, 180);
    move(115, 100);  // 15 px right of the centre: a 90 degree swing, ignored
    EXPECT_EQ(wheel->wheelAngle, 0);
    move(100, 119);  // 19 px above: ignored as well
    EXPECT_EQ(wheel->wheelAngle, 0);
    move(121, 100);  // 21 px: counts, from the last angle seen (0)
    EXPECT_NEAR(wheel->wheelAngle, 90, 1e-3f);
}

TEST_F(SteeringWheelTest, ReleaseStepsOnceThenReturnsToTheMiddle) {
    down(100, 180);
    move(180, 100);
    up(101, 20);  // the release position counts: nearly another quarter turn
    EXPECT_FALSE(wheel->wheelBeingHeld);
    const float released = 180 - std::atan(1.0f / 80) * kRad2Deg;
    // Less one frame of return at 200 degrees per second.
    EXPECT_NEAR(wheel->wheelAngle, released - 4, 1e-3f);
    frames(43);
    EXPECT_NEAR(wheel->wheelAngle, released - 4 * 44, 1e-3f);
    frames(1);
    EXPECT_EQ(wheel->wheelAngle, 0);  // stops exactly, no swing past the middle
    frames(5);
    EXPECT_EQ(wheel->wheelAngle, 0);
}

TEST_F(SteeringWheelTest, HeldWheelStaysWhereItIs) {
    down(100, 180);
    move(180, 100);
    frames(20);
    EXPECT_NEAR(wheel->wheelAngle, 90, 1e-3f);
}

TEST_F(SteeringWheelTest, ReturnFromTheLeftStopsAtZero) {
    wheel->wheelAngle = -3;
    frames(1);
    EXPECT_EQ(wheel->wheelAngle, 0);
}

}  // namespace
}  // namespace hp::test
