// What the levels and the trailer are built around, on every shipped truck: the drive
// controller's four wheel colliders and no others, the judge's end colliders and the hitch
// where the places and the trailer expect them, a hull that covers both ends, the rear axle
// where the trailer's hitch was laid out from; and tuning that grows with the price.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/engine_setup.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/reflect/prefab.hpp"
#include "truck_templates.hpp"

namespace hp::test {
namespace {

constexpr int kTrucks = 10;
constexpr double kEnds = 3.9;                    // the places' end triggers
constexpr double kJointY = 1.3, kJointZ = -3.2;  // the trailer's and the hopper's hitch
constexpr double kWidth = 2.5;                   // the places' spare width counts from it
constexpr double kRearAxleMin = -2.6, kRearAxleMax = -2.2;  // the hitch 0.6 to 1 m behind it

const Transform* tagged_child(const GameObject& truck, const char* tag) {
    for (const Transform* c : truck.transform().children())
        if (c->game_object().compare_tag(tag)) return c;
    return nullptr;
}

struct Reading {
    float mass = 0, engine = 0, brake = 0, top_speed = 0;
};

TEST(TruckShapes, EveryTruckKeepsItsEndsHitchAndFourWheels) {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto e = make_engine(setup);
    e->load_scene("Garage");
    e->frame(0);
    std::vector<Reading> readings;
    for_each_truck_template(*e, kTrucks, [&](std::string_view version, GameObject& root) {
        auto controllers = root.get_components_in_children<VehicleController2017>(true);
        ASSERT_EQ(controllers.size(), 1u);
        VehicleController2017& c = *controllers[0];
        GameObject& truck = c.game_object();

        // Four wheel colliders, steered pair ahead of the driven pair, and no fifth one.
        ASSERT_EQ(c.Wheel_Colliders.size(), 4u);
        std::vector<Vec3> wheels;
        for (const auto& w : c.Wheel_Colliders) {
            ASSERT_TRUE(w);
            wheels.push_back(
                truck.transform().inverse_transform_point(w->game_object().transform().position()));
        }
        EXPECT_EQ(root.get_components_in_children<WheelCollider>(true).size(), 4u);
        EXPECT_NEAR(wheels[0].z, wheels[1].z, 1e-4);
        EXPECT_NEAR(wheels[2].z, wheels[3].z, 1e-4);
        EXPECT_GT(wheels[0].z, wheels[2].z);
        EXPECT_GE(wheels[2].z, kRearAxleMin - 1e-4);
        EXPECT_LE(wheels[2].z, kRearAxleMax + 1e-4);

        // The hull: the largest solid box on the truck's own object, covering both ends.
        const BoxCollider* hull = nullptr;
        for (const BoxCollider* b : truck.get_components<BoxCollider>())
            if (!b->isTrigger && (!hull || b->size.x * b->size.z > hull->size.x * hull->size.z))
                hull = b;
        ASSERT_NE(hull, nullptr);
        EXPECT_NEAR(hull->size.x, kWidth, 1e-4);
        EXPECT_GE(hull->center.z + hull->size.z / 2, kEnds + 0.1 - 1e-4);
        EXPECT_LE(hull->center.z - hull->size.z / 2, -kEnds - 0.1 + 1e-4);

        if (version == "level") {
            const Transform* front = tagged_child(truck, "Front");
            const Transform* back = tagged_child(truck, "Back");
            const Transform* joint = tagged_child(truck, "joint");
            ASSERT_TRUE(front && back && joint);
            EXPECT_NEAR(front->local_position().z, kEnds, 1e-4);
            EXPECT_NEAR(back->local_position().z, -kEnds, 1e-4);
            EXPECT_NEAR(joint->local_position().y, kJointY, 1e-4);
            EXPECT_NEAR(joint->local_position().z, kJointZ, 1e-4);
            const RigidBody* body = truck.get_component<RigidBody>();
            ASSERT_NE(body, nullptr);
            readings.push_back({body->mass, c.enginePower, c.brakePower, c.maxSpeed});
        }
    });
    // Dearer trucks are heavier, stronger, better braked and faster.
    ASSERT_EQ(readings.size(), static_cast<std::size_t>(kTrucks));
    for (int i = 1; i < kTrucks; ++i) {
        SCOPED_TRACE("truck " + std::to_string(i));
        EXPECT_GT(readings[i].mass, readings[i - 1].mass);
        EXPECT_GT(readings[i].engine, readings[i - 1].engine);
        EXPECT_GT(readings[i].brake, readings[i - 1].brake);
        EXPECT_GT(readings[i].top_speed, readings[i - 1].top_speed);
    }
}

}  // namespace
}  // namespace hp::test
