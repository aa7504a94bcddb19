// The inside-junction flag of AI cars and cyclists, set by the trigger volumes
// of the junction controllers and of the stop zones.

#include <gtest/gtest.h>

#include "platform/physics/colliders.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/population/ai_car.hpp"
#include "platform/population/ai_cyclist.hpp"
#include "traffic/one_way_semaphore_system.hpp"
#include "traffic/semaphore_movement_side.hpp"
#include "traffic/t_semaphore_system.hpp"
#include "traffic_fixture.hpp"

namespace hp::test {
namespace {

enum class Volume { OneWayJunction, TJunction, StopZone };
enum class Agent { None, Car, Cyclist };

struct VolumeCase {
    const char* tag;
    Agent agent;
    bool on_parent;  // the agent sits on the collider's parent object
    bool marked;     // the flag is set while the collider stays
};

class JunctionVolumeTest : public TrafficTest, public testing::WithParamInterface<Volume> {
  protected:
    Collider* volume = nullptr;

    void SetUp() override {
        TrafficTest::SetUp();
        engine.set_fixed_delta_time(kDt);  // one physics step per frame
    }
    void make_volume() {
        GameObject& o = object("Volume");
        volume = &o.add_component<Collider>();
        volume->isTrigger = true;
        switch (GetParam()) {
            case Volume::OneWayJunction:
                o.add_component<OneWaySemaphoreSystem>();
                break;
            case Volume::TJunction:
                o.add_component<TSemaphoreSystem>();
                break;
            case Volume::StopZone:
                o.set_tag("PeopleSemaphore");
                o.add_component<SemaphoreMovementSide>();
                break;
        }
    }
};

TEST_P(JunctionVolumeTest, FlagWhileIn) {
    const VolumeCase cases[] = {
        {"Car", Agent::Car, false, true},         {"Car", Agent::Car, true, true},
        {"Bcycle", Agent::Cyclist, false, true},  {"Bcycle", Agent::Cyclist, true, true},
        {"Car", Agent::None, false, false},       {"Car", Agent::Cyclist, false, false},
        {"Bcycle", Agent::Car, false, false},     {"Untagged", Agent::Car, false, false},
        {"People", Agent::Cyclist, false, false},
    };
    build([&] { make_volume(); });
    int n = 0;
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " agent " << static_cast<int>(c.agent)
                                        << (c.on_parent ? " on parent" : ""));
        GameObject& body = object("Body" + std::to_string(n++));
        GameObject& shape = c.on_parent ? object("Shape", &body) : body;
        shape.set_tag(c.tag);
        bool none = false;  // stands for the flag when there is no agent
        bool* flag = &none;
        if (c.agent == Agent::Car) flag = &body.add_component<AICar>().insideJunction;
        if (c.agent == Agent::Cyclist) flag = &body.add_component<AICyclist>().insideJunction;
        Collider& collider = shape.add_component<Collider>();

        engine.contacts().script_begin(*volume, collider);
        frames(1);  // entering does nothing by itself
        EXPECT_FALSE(*flag);
        frames(1);
        EXPECT_EQ(*flag, c.marked);
        *flag = false;
        frames(1);  // written again at every step
        EXPECT_EQ(*flag, c.marked);
        engine.contacts().script_end(*volume, collider);
        frames(1);  // cleared at once
        EXPECT_FALSE(*flag);
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, JunctionVolumeTest,
                         testing::Values(Volume::OneWayJunction, Volume::TJunction,
                                         Volume::StopZone),
                         [](const testing::TestParamInfo<Volume>& p) {
                             switch (p.param) {
                                 case Volume::OneWayJunction:
                                     return "OneWayJunction";
                                 case Volume::TJunction:
                                     return "TJunction";
                                 case Volume::StopZone:
                                     return "StopZone";
                             }
                             return "";
                         });

// Through the physics world: a car with a kinematic body driven into a
// junction's static trigger volume and out again, at the fixed step.
TEST_F(TrafficTest, PhysicsMarksACarDrivenThroughTheJunction) {
    install_physics(engine);
    AICar* car = nullptr;
    build([&] {
        GameObject& junction = object("Junction");
        auto& volume = junction.add_component<BoxCollider>();
        volume.isTrigger = true;
        volume.size = {12, 4, 12};
        junction.add_component<OneWaySemaphoreSystem>();
        GameObject& o = object("Car");
        o.set_tag("Car");
        o.transform().set_position({0, 0, -20});
        auto& body = o.add_component<RigidBody>();
        body.isKinematic = true;
        body.useGravity = false;
        o.add_component<BoxCollider>().size = {2, 1.5f, 4};
        car = &o.add_component<AICar>();
    });
    std::vector<std::pair<double, bool>> changes;
    bool last = false;
    for (int i = 1; i <= 200; ++i) {  // 10 m/s along z for 4 s: from z -20 to 20
        car->transform().set_position({0, 0, -20 + 0.2f * static_cast<float>(i)});
        engine.frame(0.02);
        if (car->insideJunction != last)
            changes.emplace_back(car->transform().position().z, last = car->insideJunction);
    }
    ASSERT_EQ(changes.size(), 2u);
    // Overlapping while the centres are less than 8 m apart (6 + 2): marked
    // from the stay after entry, cleared at the exit.
    EXPECT_TRUE(changes[0].second);
    EXPECT_NEAR(changes[0].first, -7.6, 0.5);
    EXPECT_FALSE(changes[1].second);
    EXPECT_NEAR(changes[1].first, 8.0, 0.5);
}

}  // namespace
}  // namespace hp::test
