// The top-down view: its pose for a heading, and the camera following the
// yard's truck as it drives and turns.

#include "driving/top_down_camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "driving/chase_math.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/transform.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

void expect_near(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST(TopDownCameraPose, LooksDownWithTheHeadingUpTheScreen) {
    struct Case {
        Vec3 target;
        float yaw;
        Vec3 heading;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, {0, 0, 1}},
        {{-2, 0.6f, 28}, 90, {1, 0, 0}},
        {{5, 0, -3}, 180, {0, 0, -1}},
        {{5, 0, -3}, -45, Vec3{-1, 0, 1}.normalized()},
    };
    for (const auto& c : cases) {
        const auto pose = TopDownCamera::pose(c.target, c.yaw, 24, 4);
        expect_near(pose.position, c.target + c.heading * 4 + Vec3{0, 24, 0}, 1e-4f, "position");
        expect_near(pose.rotation * Vec3::forward(), Vec3{0, -1, 0}, 1e-5f, "looks down");
        expect_near(pose.rotation * Vec3::up(), c.heading, 1e-5f, "heading up the picture");
        // The truck's right is the picture's right.
        expect_near(pose.rotation * Vec3::right(), cross(Vec3::up(), c.heading), 1e-5f, "right");
    }
}

float yaw_gap(float a, float b) {
    return std::fabs(std::remainder(a - b, 360.0f));
}

class TopDownCameraTest : public YardTest {
  protected:
    void SetUp() override {
        load_yard();
        to_open_ground();
        GameObject& cam = engine.create_object("TopCamera");
        cam.add_component<Camera>();
        top = &cam.add_component<TopDownCamera>();
        top->height = 20;
        top->ahead = 3;
        frames(2);
    }
    float cam_yaw() { return chase_math::yaw_of(top->transform().rotation()); }
    float truck_yaw() { return chase_math::yaw_of(truck_transform().rotation()); }
    Transform& truck_transform() { return object("TruckRig/Truck").transform(); }
    // The camera stands where its pose puts it for the truck and its own heading.
    void expect_over_truck(const char* when) {
        const auto pose = TopDownCamera::pose(truck_transform().position(), cam_yaw(), 20, 3);
        expect_near(top->transform().position(), pose.position, 1e-3f, when);
        expect_near(top->transform().forward(), Vec3{0, -1, 0}, 1e-4f, when);
    }
    TopDownCamera* top = nullptr;
};

TEST_F(TopDownCameraTest, FollowsTheTruckAndTurnsAfterIt) {
    ASSERT_TRUE(top->target);
    EXPECT_EQ(top->target.get(), &truck_transform());
    EXPECT_NEAR(yaw_gap(cam_yaw(), truck_yaw()), 0, 0.01f);  // at once at the first frame
    expect_over_truck("at rest");
    // In a turn the picture lags after the truck...
    hold_throttle(1);
    input_system().sWheelControl = false;
    input_system().steerInput = 1;
    seconds(3);
    const float lag = yaw_gap(cam_yaw(), truck_yaw());
    EXPECT_GT(lag, 1);
    EXPECT_GT(yaw_gap(truck_yaw(), 0), 20) << "the truck turned";
    expect_over_truck("in the turn");
    // ...and catches up once the truck stops turning.
    input_system().steerInput = 0;
    hold_throttle(0);
    seconds(3);
    EXPECT_LT(yaw_gap(cam_yaw(), truck_yaw()), 0.5f);
    expect_over_truck("after the turn");
}

TEST_F(TopDownCameraTest, WithoutDampingTheHeadingFollowsAtOnce) {
    top->rotationDamping = 0;
    hold_throttle(1);
    input_system().sWheelControl = false;
    input_system().steerInput = -1;
    for (int i = 0; i < 100; ++i) {
        frames(1);
        ASSERT_NEAR(yaw_gap(cam_yaw(), truck_yaw()), 0, 0.01f) << "frame " << i;
    }
}

}  // namespace
}  // namespace hp::test
