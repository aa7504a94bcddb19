// Wheel colliders: suspension, drive, brakes, steering, outputs and trailers.

#include <gtest/gtest.h>

#include "physics_fixture.hpp"

namespace hp::test {
namespace {

constexpr float kRpmPerMetrePerSecond = 60.0f / (2 * kPi * 0.5f);  // default radius 0.5 m

class VehicleTest : public PhysicsTest {
  protected:
    void SetUp() override { ground(); }

    // Lets a truck settle on its wheels.
    void settle() { seconds(2); }
};

TEST_F(VehicleTest, HeavyTruckStandsOnDefaultWheelsAndDrivesOff) {
    Truck t = truck({0, 0.3f, 0}, 8000);
    CallbackLog& log = log_on(*t.root);
    seconds(3);
    const float rest = t.position().y;
    for (WheelCollider* w : t.wheels) {
        EXPECT_TRUE(w->isGrounded);
        Vec3 p;
        Quat q;
        w->get_world_pose(p, q);
        EXPECT_NEAR(p.y, 0.5f, 0.01f);  // the wheel on the ground
        float travel = (w->transform().position() - p).length();
        EXPECT_GT(travel, 0.1f);                           // springs neither bottomed out...
        EXPECT_LT(travel, w->suspensionDistance - 0.05f);  // ...nor hanging free
    }
    seconds(1);
    EXPECT_NEAR(t.position().y, rest, 1e-3f);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();  // the chassis never touches down

    t.drive(1400);
    seconds(3);
    EXPECT_GT(t.forward_speed(), 1.0f);
    EXPECT_GT(t.position().z, 1.5f);
}

TEST_F(VehicleTest, MotorTorqueAcceleratesEitherWay) {
    for (float torque : {1400.0f, -1400.0f}) {
        Truck t = truck({0, 0.1f, 0}, 8000);
        settle();
        t.drive(torque);
        seconds(1);
        float v1 = t.forward_speed();
        seconds(2);
        float v3 = t.forward_speed();
        // Two driven wheels of 0.5 m: 5600 N less rolling resistance, on 8 t.
        float expected = (5600.0f - 0.015f * 8000 * 9.81f) / 8000;
        EXPECT_NEAR(std::fabs(v3 - v1) / 2, expected, expected * 0.1f) << torque;
        EXPECT_EQ(v3 > 0, torque > 0);
        engine.destroy(*t.root);
    }
}

TEST_F(VehicleTest, BrakeTorqueStopsTheTruckAndHoldsItStill) {
    Truck t = truck({0, 0.1f, 0});
    settle();
    t.drive(1400);
    seconds(8);
    ASSERT_GT(t.forward_speed(), 4.0f);
    t.drive(0);
    t.brake(3000);  // four wheels: 24 kN on 8 t, 3 m/s²
    seconds(1);
    EXPECT_LT(t.forward_speed(), 2.0f);
    seconds(2);
    EXPECT_NEAR(t.forward_speed(), 0.0f, 1e-3f);
    Vec3 stopped = t.position();
    seconds(2);
    EXPECT_NEAR((t.position() - stopped).length(), 0.0f, 1e-3f);
}

TEST_F(VehicleTest, BrakeDoesNotHoldAWheelAtRestAgainstTheMotor) {
    // The driving controller's "throttle back from rest": brakes on every
    // wheel and the rear motors pulling backwards.
    Truck t = truck({0, 0.1f, 0});
    settle();
    t.wheels[0]->brakeTorque = t.wheels[1]->brakeTorque = 1400;
    t.wheels[2]->brakeTorque = t.wheels[3]->brakeTorque = 700;
    t.drive(-700);
    steps(3);
    EXPECT_LT(t.forward_speed(), 0.0f);
    // With the brakes released once it rolls, it drives off backwards.
    t.brake(0);
    seconds(2);
    EXPECT_LT(t.forward_speed(), -0.3f);
}

TEST_F(VehicleTest, WithNoTorqueItRollsToAStopOnDrag) {
    Truck t = truck({0, 0.1f, 0});
    t.body->drag = 0.1f;
    settle();
    t.drive(1400);
    seconds(8);
    const float v0 = t.forward_speed();
    ASSERT_GT(v0, 3.0f);
    t.drive(0);
    seconds(5);
    EXPECT_LT(t.forward_speed(), v0 * 0.8f);
    EXPECT_GT(t.forward_speed(), 0.5f);  // rolling on, slowing
    seconds(25);
    EXPECT_NEAR(t.forward_speed(), 0.0f, 1e-3f);
    Vec3 stopped = t.position();
    seconds(2);
    EXPECT_NEAR((t.position() - stopped).length(), 0.0f, 1e-3f);
}

TEST_F(VehicleTest, SteerAngleTurnsTheTruck) {
    struct Case {
        float steer;
        float sign;  // of the heading change: positive turns right
    };
    for (const Case& c : {Case{25, 1}, Case{-25, -1}}) {
        Truck t = truck({0, 0.1f, 0});
        settle();
        t.drive(1400);
        seconds(3);
        t.drive(300);
        t.steer(c.steer);
        float yaw0 = yaw_of(t.root->transform());
        seconds(2);
        float turned = yaw_of(t.root->transform()) - yaw0;
        EXPECT_GT(turned * c.sign, 10.0f) << c.steer;
        // About a bicycle model's rate: speed * tan(steer) / wheelbase.
        float rate = t.forward_speed() * std::tan(std::fabs(c.steer) * kDeg2Rad) / 5.2f * kRad2Deg;
        float measured = std::fabs(t.body->angularVelocity.y) * kRad2Deg;
        EXPECT_NEAR(measured, rate, rate * 0.3f) << c.steer;
        engine.destroy(*t.root);
    }
}

TEST_F(VehicleTest, RpmAndWorldPosesFollowTheWheels) {
    Truck t = truck({0, 0.1f, 0});
    settle();
    for (WheelCollider* w : t.wheels) EXPECT_NEAR(w->rpm, 0.0f, 0.1f);
    t.drive(1400);
    seconds(4);
    const float v = t.forward_speed();
    for (WheelCollider* w : t.wheels) EXPECT_NEAR(w->rpm, v * kRpmPerMetrePerSecond, 0.5f);

    // A steered front wheel's pose turns with it; its centre sits one radius up.
    t.steer(20);
    steps(1);
    Vec3 p;
    Quat q;
    t.wheels[0]->get_world_pose(p, q);
    Vec3 axle = q * Vec3::right();  // the spin leaves the axle where it is
    float heading = std::atan2(-axle.z, axle.x) * kRad2Deg;
    EXPECT_NEAR(heading - yaw_of(t.root->transform()), 20.0f, 1.0f);
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    Vec3 centre = t.wheels[0]->transform().position();
    EXPECT_NEAR(p.x, centre.x, 0.05f);
    EXPECT_NEAR(p.z, centre.z, 0.05f);

    // And it rolls: the pose turns about the axle by the distance covered.
    t.steer(0);
    steps(5);
    Quat before;
    t.wheels[2]->get_world_pose(p, before);
    steps(1);
    Quat after;
    t.wheels[2]->get_world_pose(p, after);
    float expected = t.wheels[2]->rpm / 60 * 360 * 0.02f;
    EXPECT_NEAR(angle_between(before, after), expected, 0.5f);
}

TEST_F(VehicleTest, WheelMountMovesItsSuspensionWithoutRebuild) {
    Truck t = truck({0, 0.1f, 0});
    settle();
    const float rest = t.position().y;
    const auto builds = world.stats().body_builds;
    for (WheelCollider* w : t.wheels) w->transform().translate({0, 0.1f, 0});
    seconds(2);
    EXPECT_NEAR(t.position().y, rest - 0.1f, 2e-3f);
    EXPECT_EQ(world.stats().body_builds, builds);
}

TEST_F(VehicleTest, WheelRaysPassThroughTriggers) {
    GameObject& zone = object("Zone", {0, 0.3f, 0});
    box(zone, {20, 0.6f, 20}, true);
    CallbackLog& zlog = log_on(zone);
    Truck t = truck({0, 0.1f, 0});
    seconds(3);
    EXPECT_NEAR(t.position().y, 0.002f, 0.003f);  // on the ground, not on the zone
    EXPECT_TRUE(zlog.lines.empty());
    for (WheelCollider* w : t.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->get_ground_hit(hit));
        EXPECT_EQ(hit.collider->game_object().name(), "Ground");
    }
}

TEST_F(VehicleTest, TrailerFollowsTheTowingTruckThroughATurn) {
    Truck t = truck({0, 0.1f, 0});
    const Vec3 hitch_local{0, 1.0f, -3.0f};
    RigidBody& tr = trailer(t, t.root->transform().transform_point(hitch_local));
    const Vec3 anchor_local =
        tr.transform().inverse_transform_point(t.root->transform().transform_point(hitch_local));
    auto gap = [&] {
        return distance(t.root->transform().transform_point(hitch_local),
                        tr.transform().transform_point(anchor_local));
    };
    settle();
    EXPECT_LT(gap(), 0.05f);
    t.drive(2000);
    seconds(4);
    t.steer(25);
    float worst = 0;
    for (int i = 0; i < 500; ++i) {  // 10 s of turning
        steps(1);
        worst = std::max(worst, gap());
    }
    EXPECT_LT(worst, 0.05f);
    const Transform& tt = tr.transform();
    EXPECT_GT(tt.up().y, 0.95f);  // upright
    EXPECT_GT(distance(tt.position(), Vec3{0, 0, -7}), 10.0f);
    // Its heading follows the truck's, a little behind it in the turn.
    float lag = yaw_of(t.root->transform()) - yaw_of(tt);
    lag = std::remainder(lag, 360.0f);
    EXPECT_GT(lag, 0.0f);
    EXPECT_LT(lag, 60.0f);
    for (const auto& c : tr.game_object().get_components_in_children<WheelCollider>())
        EXPECT_TRUE(c->isGrounded);
}

TEST_F(VehicleTest, SceneHingeJointCouplesAndRemovingItUncouples) {
    Truck t = truck({0, 0.1f, 0});
    GameObject& cart = object("Cart", {0, 0.1f, -8});
    body(cart, 1000);
    box(cart, {2, 1, 4}).center = {0, 1.5f, 0};
    for (float x : {-0.9f, 0.9f})
        object("CartWheel", {x, 0.8f, -9.5f}, &cart).add_component<WheelCollider>();
    auto& joint = cart.add_component<HingeJoint>();
    joint.connectedBody = *t.body;
    joint.anchor = {0, 1, 3};  // the cart's front, just behind the truck
    joint.axis = {0, 1, 0};
    settle();
    ASSERT_EQ(world.stats().joints, 1u);
    t.drive(1400);
    seconds(3);
    EXPECT_GT(cart.transform().position().z, -7.0f);  // pulled along
    const float gap = distance(t.position(), cart.transform().position());
    EXPECT_NEAR(gap, 8.0f, 0.1f);

    engine.destroy(joint);
    seconds(3);
    EXPECT_EQ(world.stats().joints, 0u);
    EXPECT_GT(distance(t.position(), cart.transform().position()), gap + 2);
}

}  // namespace
}  // namespace hp::test
