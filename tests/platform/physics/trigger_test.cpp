// Trigger and contact callbacks from the physics world: narrow-phase overlaps,
// which pairs count, both sides told, exits on disable, contact velocities.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics_fixture.hpp"

namespace hp::test {
namespace {

class TriggerTest : public PhysicsTest {
  protected:
    // A 2 m static trigger cube at the origin.
    GameObject& zone(Vec3 position = {}, Vec3 size = {2, 2, 2}) {
        GameObject& z = object("Zone", position);
        box(z, size, true);
        return z;
    }
    // A unit box sliding along +x without gravity.
    RigidBody& mover(Vec3 start, float speed) {
        RigidBody& rb = crate("Mover", start);
        rb.useGravity = false;
        rb.velocity = {speed, 0, 0};
        return rb;
    }
};

TEST_F(TriggerTest, BodyDrivenThroughEntersStaysEachStepExits) {
    CallbackLog& zlog = log_on(zone());
    RigidBody& rb = mover({-4, 0, 0}, 5);
    CallbackLog& mlog = log_on(rb.game_object());
    seconds(2);  // 10 m: well through

    ASSERT_GE(zlog.lines.size(), 3u);
    EXPECT_EQ(zlog.count("enter:Mover"), 1u);
    EXPECT_EQ(zlog.count("exit:Mover"), 1u);
    EXPECT_EQ(zlog.lines.front(), "enter:Mover");
    EXPECT_EQ(zlog.lines.back(), "exit:Mover");
    // One callback per physics step from entry to exit, every one a stay in between.
    for (std::size_t i = 1; i < zlog.frames.size(); ++i)
        EXPECT_EQ(zlog.frames[i], zlog.frames[i - 1] + 1) << i;
    // Overlapping while the centres are less than 1.5 m apart: 3 m at 0.1 m a step.
    std::size_t stays = zlog.count("stay:Mover");
    EXPECT_GE(stays, 28u);
    EXPECT_LE(stays, 31u);
    // The body's side hears the same story about the zone.
    EXPECT_EQ(mlog.count("enter:Zone"), 1u);
    EXPECT_EQ(mlog.count("stay:Zone"), stays);
    EXPECT_EQ(mlog.count("exit:Zone"), 1u);
}

TEST_F(TriggerTest, OverlapComesFromShapesNotBoundingBoxes) {
    // A trigger turned 45 degrees: its bounding box reaches 1.41 m out along x,
    // the box itself 1 m at its middle... and less than that off its diagonal.
    GameObject& z = zone();
    z.transform().set_rotation(Quat::euler(0, 45, 0));
    CallbackLog& zlog = log_on(z);
    GameObject& probe = object("Probe", {1.2f, 0, 1.2f});  // inside the box, outside the cube
    probe.add_component<SphereCollider>().radius = 0.2f;
    RigidBody& rb = body(probe);
    rb.isKinematic = true;
    seconds(0.5);
    EXPECT_TRUE(zlog.lines.empty());
    probe.transform().set_position({0.9f, 0, 0.0f});
    steps(2);
    EXPECT_EQ(zlog.take(), (std::vector<std::string>{"enter:Probe", "stay:Probe"}));
}

TEST_F(TriggerTest, ChildColliderNamesItsOwnObjectAndTag) {
    ground();
    GameObject& z = zone({0, 1, 6}, {4, 2, 2});
    CallbackLog& zlog = log_on(z);
    Truck t = truck({0, 0, 0});
    CallbackLog& tlog = log_on(*t.root);
    steps(10);
    // Drive the front end (3.6 m ahead of the body) into the zone, then stop.
    t.body->velocity = {0, 0, 5};
    steps(30);
    ASSERT_FALSE(zlog.lines.empty());
    EXPECT_EQ(zlog.lines.front(), "enter:FrontEnd");
    EXPECT_EQ(zlog.tags.front(), "Front");
    EXPECT_EQ(zlog.count("enter:FrontEnd"), 1u);
    EXPECT_EQ(zlog.count("enter:Truck"), 1u);  // the body's own box followed it in
    // The truck's object is told of both: its own collider and, as the body
    // it belongs to, its child's.
    EXPECT_EQ(tlog.count("enter:Zone"), 2u);
}

TEST_F(TriggerTest, DisablingOrRemovingASideMidOverlapGivesExit) {
    // Each case ends one side's part; the other side is watched.
    struct Case {
        const char* what;
        bool watch_body;  // else the zone is watched
        std::function<void(GameObject& zone, RigidBody& body)> act;
    };
    const Case cases[] = {
        {"trigger disabled", true,
         [](GameObject& z, RigidBody&) { z.get_component<BoxCollider>()->set_enabled(false); }},
        {"trigger deactivated", true, [](GameObject& z, RigidBody&) { z.set_active(false); }},
        {"trigger destroyed", true, [this](GameObject& z, RigidBody&) { engine.destroy(z); }},
        {"body collider removed", false,
         [this](GameObject&, RigidBody& b) {
             engine.destroy(*b.game_object().get_component<BoxCollider>());
         }},
        {"body disabled", false, [](GameObject&, RigidBody& b) { b.set_enabled(false); }},
        {"body object destroyed", false,
         [this](GameObject&, RigidBody& b) { engine.destroy(b.game_object()); }},
    };
    for (const Case& c : cases) {
        GameObject& z = zone();
        RigidBody& rb = mover({0, 0, 0}, 0);
        CallbackLog& watched = log_on(c.watch_body ? rb.game_object() : z);
        const std::string other = c.watch_body ? "Zone" : "Mover";
        steps(3);
        EXPECT_EQ(watched.take(),
                  (std::vector<std::string>{"enter:" + other, "stay:" + other, "stay:" + other}))
            << c.what;
        c.act(z, rb);
        steps(3);
        EXPECT_EQ(watched.take(), std::vector<std::string>{"exit:" + other}) << c.what;
        for (GameObject* o : engine.root_objects()) engine.destroy(*o);
        steps(1);
    }
}

TEST_F(TriggerTest, PairsWithoutABodyGiveNothing) {
    // Two static triggers, and a static trigger over a static solid.
    CallbackLog& a = log_on(zone());
    GameObject& other = object("Other", {0.5f, 0, 0});
    box(other, {2, 2, 2}, true);
    GameObject& wall = object("Wall", {-0.5f, 0, 0});
    box(wall);
    CallbackLog& w = log_on(wall);
    seconds(0.5);
    EXPECT_TRUE(a.lines.empty());
    EXPECT_TRUE(w.lines.empty());

    // A trigger on a body meets a static trigger: that pair counts.
    GameObject& sensor = object("Sensor", {10, 0, 0});
    box(sensor, {1, 1, 1}, true);
    RigidBody& rb = body(sensor);
    rb.isKinematic = true;
    steps(1);
    sensor.transform().set_position({0, 0, 0});
    steps(2);
    EXPECT_EQ(a.take(), (std::vector<std::string>{"enter:Sensor", "stay:Sensor"}));
}

TEST_F(TriggerTest, ScriptedOverlapBesideTheWorldsOwnIsOnePair) {
    GameObject& z = zone();
    CallbackLog& zlog = log_on(z);
    RigidBody& rb = mover({0, 0, 0}, 0);
    Collider& zc = *z.get_component<BoxCollider>();
    Collider& mc = *rb.game_object().get_component<BoxCollider>();
    engine.contacts().script_begin(zc, mc);
    steps(2);
    EXPECT_EQ(zlog.take(), (std::vector<std::string>{"enter:Mover", "stay:Mover"}));
    // The script lets go while the bodies still overlap: no exit.
    engine.contacts().script_end(zc, mc);
    steps(1);
    EXPECT_EQ(zlog.take(), std::vector<std::string>{"stay:Mover"});
    // And a scripted overlap lasts whatever the bodies do.
    engine.contacts().script_begin(zc, mc);
    rb.transform().set_position({10, 0, 0});
    steps(2);
    EXPECT_EQ(zlog.take(), (std::vector<std::string>{"stay:Mover", "stay:Mover"}));
    engine.contacts().script_end(zc, mc);
    steps(1);
    EXPECT_EQ(zlog.take(), std::vector<std::string>{"exit:Mover"});
}

TEST_F(TriggerTest, ContactAtSpeedCarriesTheClosingVelocity) {
    GameObject& wall = object("Wall", {5, 0, 0});
    box(wall, {1, 4, 4});
    CallbackLog& wlog = log_on(wall);
    RigidBody& rb = mover({0, 0, 0}, 8);
    CallbackLog& mlog = log_on(rb.game_object());
    seconds(1);
    ASSERT_GE(mlog.count("collision_enter:Wall"), 1u);
    ASSERT_EQ(wlog.lines.front(), "collision_enter:Mover");
    // Seen from the box: the wall, which has no body.
    EXPECT_EQ(mlog.lines.front(), "collision_enter:Wall");
    EXPECT_EQ(wlog.count("collision_enter:Mover"), 1u);
    EXPECT_EQ(wlog.entered.body, &rb);
    EXPECT_EQ(mlog.entered.body, nullptr);
    EXPECT_EQ(wlog.entered.gameObject, &rb.game_object());
    // Measured before the step that stopped the box.
    EXPECT_NEAR(wlog.entered.relativeVelocity.length(), 8.0f, 0.1f);
    EXPECT_NEAR(std::fabs(wlog.entered.relativeVelocity.x), 8.0f, 0.1f);
    EXPECT_LT(rb.velocity.x, 1.0f);  // stopped by the wall
}

TEST_F(TriggerTest, RestingContactStaysWithoutFlicker) {
    ground();
    RigidBody& rb = crate("Crate", {0, 0.5f, 0});
    CallbackLog& log = log_on(rb.game_object());
    seconds(6);  // settles and falls asleep
    EXPECT_EQ(log.count("collision_enter:Ground"), 1u);
    EXPECT_EQ(log.count("collision_exit:Ground"), 0u);
    EXPECT_EQ(log.count("collision_stay:Ground"), log.lines.size() - 1);
    EXPECT_TRUE(rb.is_sleeping());
    EXPECT_EQ(log.last.body, nullptr);
}

// A kinematic body placed inside a static trigger is told at its first step,
// not only once it moves; standing still, it keeps staying.
TEST_F(TriggerTest, KinematicStartingInsideEnters) {
    CallbackLog& zlog = log_on(zone());
    GameObject& probe = object("Probe", {0.5f, 0, 0});
    probe.add_component<SphereCollider>().radius = 0.2f;
    body(probe).isKinematic = true;
    steps(2);
    EXPECT_EQ(zlog.take(), (std::vector<std::string>{"enter:Probe", "stay:Probe"}));
    seconds(3);
    zlog.take();
    steps(3);
    EXPECT_EQ(zlog.count("stay:Probe"), 3u);
    EXPECT_EQ(zlog.count("exit:Probe"), 0u);
}

TEST_F(TriggerTest, BodyAsleepInsideATriggerKeepsStaying) {
    ground();
    CallbackLog& zlog = log_on(zone({0, 1, 0}, {4, 2, 4}));
    RigidBody& rb = crate("Crate", {0, 1.5f, 0});
    seconds(6);
    ASSERT_TRUE(rb.is_sleeping());
    zlog.take();
    steps(10);
    EXPECT_EQ(zlog.count("stay:Crate"), 10u);
    // The zone moving away wakes what it held: exit.
    zlog.take();
    engine.find("Zone")->transform().set_position({20, 1, 0});
    steps(2);
    EXPECT_EQ(zlog.take(), std::vector<std::string>{"exit:Crate"});
}

// Callbacks that tear down what they are told about, mid-step: later steps
// carry on with what is left.
TEST_F(TriggerTest, CallbacksMayDestroyAndChangeBodies) {
    ground();
    struct Wrecker : Behaviour {
        int entered = 0;
        void on_trigger_enter(Collider& other) override {
            ++entered;
            GameObject& o = other.game_object();
            if (o.name() == "A") engine().destroy(o);
            if (o.name() == "B") engine().destroy(*o.get_component<RigidBody>());
            if (o.name() == "C") o.get_component<RigidBody>()->isKinematic = true;
            if (o.name() == "D") o.set_active(false);
        }
    };
    GameObject& z = zone({0, 1, 0}, {10, 2, 2});
    Wrecker& w = z.add_component<Wrecker>();
    std::vector<RigidBody*> bodies;
    for (const char* name : {"A", "B", "C", "D"}) {
        float x = static_cast<float>(bodies.size()) * 2 - 3;
        bodies.push_back(&crate(name, {x, 4, 0}));
    }
    seconds(3);
    EXPECT_EQ(w.entered, 4);
    EXPECT_EQ(engine.find("A"), nullptr);
    EXPECT_NEAR(engine.find("B")->transform().position().y, 2.5f, 0.3f);  // static where it was
    EXPECT_GT(engine.find("C")->transform().position().y, 1.5f);          // held kinematic
    EXPECT_EQ(world.stats().bodies, 1u);  // only C is left with a body in the world
}

TEST_F(TriggerTest, TwoBoxesOverlapAsTheirShapesDo) {
    // A 2 m cube and a 0.2 m probe box, both turned, at clear distances from
    // touching: edge against crossed edge (only the axis across both edges
    // parts them), face against face, corner near a face.
    struct Case {
        const char* what;
        Vec3 zone_turn, probe_turn, probe_at;
        bool overlaps;
    };
    const float edge = std::sqrt(2.0f);  // the cube's top edge, turned 45 degrees about x
    const float probe_edge = 0.1f * std::sqrt(2.0f);
    const Case cases[] = {
        {"crossed edges 5 cm apart",
         {45, 0, 0},
         {0, 0, 45},
         {0, edge + probe_edge + 0.05f, 0},
         false},
        {"crossed edges 5 cm into each other",
         {45, 0, 0},
         {0, 0, 45},
         {0, edge + probe_edge - 0.05f, 0},
         true},
        {"crossed edges 15 cm into each other",
         {45, 0, 0},
         {0, 0, 45},
         {0, edge + probe_edge - 0.15f, 0},
         true},
        {"faces 5 cm apart", {0, 0, 0}, {0, 0, 0}, {1.15f, 0, 0}, false},
        {"faces 5 cm into each other", {0, 0, 0}, {0, 0, 0}, {1.05f, 0, 0}, true},
        {"inside the bounds, off the turned cube", {0, 45, 0}, {0, 0, 0}, {1.2f, 0, 1.2f}, false},
        {"corner 5 cm into a face", {0, 0, 0}, {30, 45, 0}, {1.0f + 0.12f, 0.3f, 0}, true},
        {"corner 1 cm off a face", {0, 0, 0}, {30, 45, 0}, {1.0f + 0.18f, 0.3f, 0}, false},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        GameObject& z = s.object("Zone");
        s.box(z, {2, 2, 2}, true);
        z.transform().set_rotation(Quat::euler(c.zone_turn));
        CallbackLog& log = s.log_on(z);
        GameObject& probe = s.object("Probe", {10, 0, 0});  // moved in once it stands
        probe.transform().set_rotation(Quat::euler(c.probe_turn));
        s.box(probe, {0.2f, 0.2f, 0.2f});
        s.body(probe).isKinematic = true;
        s.steps(2);
        probe.transform().set_position(c.probe_at);
        s.steps(2);
        EXPECT_EQ(log.count("enter:Probe"), c.overlaps ? 1u : 0u) << c.what;
    }
}

TEST_F(TriggerTest, EveryChildOfASixtyFourChildBodyIsToldApart) {
    // A kinematic rack of 64 small boxes, 1 m apart along x; a small trigger
    // stands on one of them at a time. The answer for the pair holds one bit
    // per child, so the last children must come out as themselves.
    GameObject& rack = object("Rack");
    body(rack).isKinematic = true;
    for (int i = 0; i < 64; ++i)
        box(object("C" + std::to_string(i), {static_cast<float>(i), 0, 0}, &rack),
            {0.4f, 0.4f, 0.4f});
    GameObject& z = zone({-10, 0, 0}, {0.2f, 0.2f, 0.2f});
    CallbackLog& zlog = log_on(z);
    steps(2);
    for (int child : {0, 31, 32, 47, 63}) {
        zlog.take();
        z.transform().set_position({static_cast<float>(child), 0, 0});
        steps(2);
        const std::string name = "C" + std::to_string(child);
        EXPECT_EQ(zlog.take(), (std::vector<std::string>{"enter:" + name, "stay:" + name}))
            << child;
        z.transform().set_position({-10, 0, 0});
        steps(2);
    }
}

}  // namespace
}  // namespace hp::test
