// The package trailer: coupling on "AttachTrailer", following the truck
// through turns and reversing, a second coupling that changes nothing, and
// the optional hitch and kinematic bodies.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/log.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/reflect/type_registry.hpp"
#include "vehicle_fixture.hpp"

namespace hp::test {
namespace {

float yaw_of(const Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
}

class TrailerTest : public VehicleTest {
  protected:
    // The gap between the truck's point at the hitch and the trailer's.
    float gap() {
        const Vec3 hitch = at("Trailer/Hitch").transform().position();
        return distance(at("Truck").transform().transform_point(truck_hitch_), hitch);
    }
    void couple() {
        truck_hitch_ = at("Truck").transform().inverse_transform_point(
            at("Trailer/Hitch").transform().position());
        ASSERT_EQ(send_message(at("Trailer"), "AttachTrailer", Value{Ref<GameObject>(at("Truck"))}),
                  1);
        ASSERT_TRUE(trailer().coupled());
    }
    Vec3 truck_hitch_{};
};

TEST_F(TrailerTest, CoupledTrailerFollowsThroughTurnAndReverse) {
    load(true);
    seconds(1);
    couple();
    EXPECT_EQ(trailer().towingVehicle.get(), &truck());
    truck().throttleInput = 1;
    seconds(4);
    truck().steerInput = 0.6f;
    float worst = 0;
    for (int i = 0; i < 400; ++i) {  // 8 s of turning
        engine.frame(kDt);
        worst = std::max(worst, gap());
    }
    EXPECT_LT(worst, 0.05f);
    const float lag =
        std::remainder(yaw_of(at("Truck").transform()) - yaw_of(at("Trailer").transform()), 360.0f);
    EXPECT_GT(lag, 0.0f);  // behind the truck in the right turn
    EXPECT_LT(lag, 60.0f);
    EXPECT_GT(at("Trailer").transform().up().y, 0.95f);

    truck().steerInput = 0;  // brake to a stop, then back up straight
    truck().throttleInput = 0;
    truck().brakeInput = 1;
    seconds(4);
    truck().brakeInput = 0;
    truck().throttleInput = -1;
    const Vec3 before = at("Trailer").transform().position();
    for (int i = 0; i < 200; ++i) {
        engine.frame(kDt);
        worst = std::max(worst, gap());
    }
    EXPECT_LT(worst, 0.05f);
    EXPECT_GT(distance(at("Trailer").transform().position(), before), 3.0f);
    EXPECT_GT(at("Trailer").transform().up().y, 0.95f);
}

TEST_F(TrailerTest, SecondAttachWhileCoupledChangesNothing) {
    load(true,
         R"(, { "prefab": "prefabs/vehicles/truck", "name": "Other", "position": [10, 0, 0] })");
    seconds(1);
    couple();
    const HingeJoint* first = trailer().joint.get();
    EXPECT_FALSE(at("Trailer/Legs").active_self());  // raised while towed
    send_message(at("Trailer"), "AttachTrailer", Value{Ref<GameObject>(at("Truck"))});
    send_message(at("Trailer"), "AttachTrailer", Value{Ref<GameObject>(at("Other"))});
    EXPECT_EQ(trailer().joint.get(), first);
    EXPECT_EQ(trailer().towingVehicle.get(), &truck());
    EXPECT_EQ(at("Trailer").get_components<HingeJoint>().size(), 1u);
    // The hinge sits at the hitch, about the truck's up axis.
    EXPECT_LT(distance(first->anchor, Vec3{0, 1.2f, 0}), 1e-3f);

    trailer().DetachTrailer();  // and it can couple again afterwards
    EXPECT_FALSE(trailer().coupled());
    EXPECT_TRUE(at("Trailer/Legs").active_self());
    engine.frame(kDt);
    EXPECT_TRUE(at("Trailer").get_components<HingeJoint>().empty());
    couple();
}

TEST_F(TrailerTest, TheVehicleHearsOfCouplingAndUncouplingOnce) {
    load(true);
    seconds(1);
    int attached = 0, detached = 0;
    truck().onTrailerAttached.add("count", [&] { ++attached; });
    truck().onTrailerDetached.add("count", [&] { ++detached; });
    trailer().DetachTrailer();  // not coupled yet: nothing to hear
    couple();
    send_message(at("Trailer"), "AttachTrailer", Value{Ref<GameObject>(at("Truck"))});
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(detached, 0);
    trailer().DetachTrailer();
    trailer().DetachTrailer();
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(detached, 1);
}

TEST_F(TrailerTest, NoHitchCouplesAtOriginEvenForKinematics) {
    load(true);
    trailer().hitch = {};
    body("Truck").isKinematic = true;
    body("Trailer").isKinematic = true;
    engine.frame(kDt);
    trailer().AttachTrailer(&truck());
    ASSERT_TRUE(trailer().coupled());
    EXPECT_EQ(trailer().joint->anchor, Vec3{});
    seconds(1);  // the hinge does nothing between kinematic bodies: nothing moves or fails
    body("Trailer").isKinematic = false;
    seconds(2);
    EXPECT_GT(at("Trailer").transform().up().y, 0.95f);
}

TEST_F(TrailerTest, NothingToCoupleToIsHarmless) {
    load(true, R"(, { "name": "Bare", "components": [ { "type": "VehicleController" } ] })");
    trailer().AttachTrailer(nullptr);
    trailer().AttachTrailer(at("Bare").get_component<VehicleController>());
    EXPECT_FALSE(trailer().coupled());
    EXPECT_EQ(engine.log().lines().back(),
              "Trailer on Trailer: cannot couple to Bare, the vehicle has no body");
    // A message naming an object without a controller reaches the trailer with none.
    send_message(at("Trailer"), "AttachTrailer", Value{Ref<GameObject>(at("Ground"))});
    EXPECT_FALSE(trailer().coupled());
}

}  // namespace
}  // namespace hp::test
