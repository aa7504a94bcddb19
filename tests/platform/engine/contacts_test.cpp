// Trigger and contact callbacks from the physics world and from scripts.

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace hp::test {
namespace {

class ContactsTest : public EngineTest {
  protected:
    ContactsTest() : physics(install_physics()) {}

    BoxCollider& trigger_on(GameObject& o) {
        auto& c = o.add_component<BoxCollider>();
        c.isTrigger = true;
        return c;
    }
    // The callback lines of one frame (physics steps and updates left out).
    Lines callbacks_of_frame() {
        engine.frame(0.02);
        Lines out;
        for (auto& l : take())
            if (l.find(".trigger_") != std::string::npos ||
                l.find(".collision_") != std::string::npos)
                out.push_back(l);
        return out;
    }

    FakePhysics& physics;
};

TEST_F(ContactsTest, EnterStayExitFollowTheOverlaps) {
    GameObject& zone = object("Zone");
    auto& trigger = trigger_on(zone);
    probe(zone);
    GameObject& truck = object("Truck");
    truck.add_component<FakeBody>();
    auto& hull = truck.add_component<BoxCollider>();
    Probe& t = probe(truck);
    double dt_in_callback = 0;
    t.on["trigger_enter"] = [&] { dt_in_callback = engine.delta_time(); };
    physics.touch(trigger, hull);
    EXPECT_EQ(callbacks_of_frame(),
              (Lines{"Zone.trigger_enter:Truck", "Truck.trigger_enter:Zone"}));
    EXPECT_DOUBLE_EQ(dt_in_callback, 0.02);
    EXPECT_EQ(callbacks_of_frame(), (Lines{"Zone.trigger_stay:Truck", "Truck.trigger_stay:Zone"}));
    EXPECT_EQ(callbacks_of_frame(), (Lines{"Zone.trigger_stay:Truck", "Truck.trigger_stay:Zone"}));
    physics.separate_all();
    EXPECT_EQ(callbacks_of_frame(), (Lines{"Zone.trigger_exit:Truck", "Truck.trigger_exit:Zone"}));
    EXPECT_EQ(callbacks_of_frame(), Lines{});
    physics.touch(hull, trigger);  // either order names the same pair
    EXPECT_EQ(callbacks_of_frame(),
              (Lines{"Zone.trigger_enter:Truck", "Truck.trigger_enter:Zone"}));
}

// Both sides are told, and a collider's rigid body on a parent object as well.
TEST_F(ContactsTest, CallbacksReachBothSidesAndTheBodyObject) {
    GameObject& zone = object("Zone");
    auto& trigger = trigger_on(zone);
    probe(zone);
    GameObject& truck = object("Truck");
    auto& body = truck.add_component<FakeBody>();
    auto& hull = truck.add_component<BoxCollider>();
    Probe& t = probe(truck);
    GameObject& wheel = object("Wheel", &truck);
    auto& tyre = wheel.add_component<BoxCollider>();
    probe(wheel);
    Probe& muted = probe(wheel, "Muted");
    muted.set_enabled(false);
    GameObject& wall = object("Wall");
    auto& stone = wall.add_component<BoxCollider>();
    Probe& w = probe(wall);

    physics.touch(trigger, tyre);
    EXPECT_EQ(callbacks_of_frame(), (Lines{"Zone.trigger_enter:Wheel", "Wheel.trigger_enter:Zone",
                                           "Truck.trigger_enter:Zone"}));
    physics.separate_all();
    callbacks_of_frame();

    physics.velocity = {0, 0, -4};
    physics.touch(stone, tyre);
    physics.touch(stone, hull);  // on the body's own object: told once
    EXPECT_EQ(callbacks_of_frame(),
              (Lines{"Wall.collision_enter:Wheel", "Wheel.collision_enter:Wall",
                     "Truck.collision_enter:Wall", "Wall.collision_enter:Truck",
                     "Truck.collision_enter:Wall"}));
    EXPECT_EQ(w.last_collision.collider, &hull);
    EXPECT_EQ(w.last_collision.body, &body);
    EXPECT_EQ(w.last_collision.relativeVelocity, (Vec3{0, 0, -4}));
    EXPECT_EQ(t.last_collision.collider, &stone);
    EXPECT_EQ(t.last_collision.gameObject, &wall);
    EXPECT_EQ(t.last_collision.body, nullptr);
    physics.separate_all();
    EXPECT_EQ(callbacks_of_frame(), (Lines{"Wall.collision_exit:Wheel", "Wheel.collision_exit:Wall",
                                           "Truck.collision_exit:Wall", "Wall.collision_exit:Truck",
                                           "Truck.collision_exit:Wall"}));
}

// The world's pairs need a rigid body on one side; scripted pairs do not.
TEST_F(ContactsTest, WorldPairsWithoutABodyGiveNoCallbacks) {
    struct Case {
        bool a_trigger, a_body, b_trigger, b_body;
        bool callbacks;
    };
    const Case cases[] = {
        {true, false, false, false, false},   // static trigger, static collider
        {true, false, true, false, false},    // two static triggers
        {false, false, false, false, false},  // two static colliders
        {true, false, true, true, true},      // trigger with trigger, one has a body
        {true, false, false, true, true},    {false, true, false, false, true},
    };
    for (const Case& c : cases) {
        Journal j;
        Engine e;
        auto p = std::make_unique<FakePhysics>();
        FakePhysics& world = *p;
        e.set_physics(std::move(p));
        GameObject& a = e.create_object("A");
        GameObject& b = e.create_object("B");
        if (c.a_body) a.add_component<FakeBody>();
        if (c.b_body) b.add_component<FakeBody>();
        auto& ca = a.add_component<BoxCollider>();
        auto& cb = b.add_component<BoxCollider>();
        ca.isTrigger = c.a_trigger;
        cb.isTrigger = c.b_trigger;
        a.add_component<Probe>(j, "A");
        world.touch(ca, cb);
        e.frame(0.02);
        e.frame(0.02);
        bool got = j.count("A.trigger_enter:B") + j.count("A.collision_enter:B") > 0;
        EXPECT_EQ(got, c.callbacks) << c.a_trigger << c.a_body << c.b_trigger << c.b_body;
        // A script's overlap gives callbacks whatever the bodies are.
        world.separate_all();
        e.frame(0.02);
        j.clear();
        e.contacts().script_begin(ca, cb);
        e.frame(0.02);
        EXPECT_EQ(j.with_prefix("A.trigger"), Lines{"A.trigger_enter:B"});
    }
}

// A collider that is disabled, deactivated or destroyed while it overlaps
// gives exit at the next physics step. A destroyed one stays readable during
// that exit, and its memory lasts until then.
TEST_F(ContactsTest, ExitWhenASideStopsTakingPart) {
    enum How { DisableCollider, DeactivateObject, DestroyCollider, DestroyObject, DestroyParent };
    struct Case {
        How how;
        const char* name;
        bool own_side_told;  // the leaving side's behaviours get the exit too
    };
    const Case cases[] = {
        {DisableCollider, "disable collider", true}, {DeactivateObject, "deactivate object", false},
        {DestroyCollider, "destroy collider", true}, {DestroyObject, "destroy object", false},
        {DestroyParent, "destroy parent", false},
    };
    for (const Case& c : cases) {
        Journal j;
        int freed = 0;
        Engine e;
        auto p = std::make_unique<FakePhysics>();
        FakePhysics& world = *p;
        e.set_physics(std::move(p));
        GameObject& zone = e.create_object("Zone");
        auto& trigger = zone.add_component<BoxCollider>();
        trigger.isTrigger = true;
        Probe& z = zone.add_component<Probe>(j, "Zone");
        GameObject& truck = e.create_object("Truck");
        truck.add_component<FakeBody>();
        Marker* marker = &truck.add_component<Marker>();
        GameObject& cab = e.create_object("Cab", &truck);
        auto& hull = cab.add_component<BoxCollider>();
        cab.add_component<FreeCounter>(freed);
        cab.add_component<Probe>(j, "Cab");
        world.touch(trigger, hull);
        e.frame(0.02);
        e.frame(0.02);
        ASSERT_EQ(j.count("Zone.trigger_stay:Cab"), 1u) << c.name;

        Marker* found_in_exit = nullptr;
        bool ref_null_in_exit = false;
        z.on["trigger_exit"] = [&] {
            found_in_exit = z.last_other->game_object().get_component_in_parent<Marker>();
            ref_null_in_exit = !Ref<Collider>(z.last_other);
        };
        switch (c.how) {
            case DisableCollider:
                hull.set_enabled(false);
                break;
            case DeactivateObject:
                cab.set_active(false);
                break;
            case DestroyCollider:
                e.destroy(hull);
                break;
            case DestroyObject:
                e.destroy(cab);
                break;
            case DestroyParent:
                e.destroy(truck);
                break;
        }
        j.clear();
        // Paused: no physics step, so no exit yet, and the memory stays.
        e.set_time_scale(0);
        e.frame(0.02);
        EXPECT_EQ(j.with_prefix("Zone.trigger"), Lines{}) << c.name;
        EXPECT_EQ(freed, 0) << c.name;
        e.set_time_scale(1);
        e.frame(0.02);
        EXPECT_EQ(j.with_prefix("Zone.trigger"), Lines{"Zone.trigger_exit:Cab"}) << c.name;
        EXPECT_EQ(j.count("Cab.trigger_exit:Zone"), c.own_side_told ? 1u : 0u) << c.name;
        EXPECT_EQ(found_in_exit, marker) << c.name;
        bool destroyed = c.how >= DestroyCollider;
        EXPECT_EQ(ref_null_in_exit, destroyed) << c.name;
        EXPECT_EQ(freed, c.how >= DestroyObject ? 1 : 0) << c.name;
        j.clear();
        e.frame(0.02);
        EXPECT_EQ(j.with_prefix("Zone.trigger"), Lines{}) << c.name;
        // Taking part again while the world still reports the pair enters again.
        if (c.how == DisableCollider) hull.set_enabled(true);
        if (c.how == DeactivateObject) cab.set_active(true);
        if (!destroyed) {
            e.frame(0.02);
            EXPECT_EQ(j.with_prefix("Zone.trigger"), Lines{"Zone.trigger_enter:Cab"}) << c.name;
        }
    }
}

// Only a destroyed collider with an exit due, its object and the object's
// parents wait for that exit; everything else destroyed is freed at step 9.
TEST_F(ContactsTest, OnlyWhatTheExitReadsOutlivesStepNine) {
    int crate_freed = 0, mirror_freed = 0, cab_freed = 0, truck_freed = 0;
    GameObject& zone = object("Zone");
    auto& trigger = trigger_on(zone);
    Probe& z = probe(zone);
    GameObject& truck = object("Truck");
    truck.add_component<FakeBody>();
    Marker* marker = &truck.add_component<Marker>();
    truck.add_component<FreeCounter>(truck_freed);
    GameObject& cab = object("Cab", &truck);
    auto& hull = cab.add_component<BoxCollider>();
    cab.add_component<FreeCounter>(cab_freed);
    object("Mirror", &truck).add_component<FreeCounter>(mirror_freed);
    object("Crate").add_component<FreeCounter>(crate_freed);
    physics.touch(trigger, hull);
    frames(2);
    Marker* found = nullptr;
    z.on["trigger_exit"] = [&] {
        found = z.last_other->game_object().get_component_in_parent<Marker>();
    };
    engine.destroy(truck);
    engine.destroy(*engine.find("Crate"));
    engine.set_time_scale(0);
    frames(3);
    EXPECT_EQ(crate_freed, 1);
    EXPECT_EQ(mirror_freed, 1);
    EXPECT_EQ(cab_freed + truck_freed, 0);
    EXPECT_EQ(engine.find("Truck"), nullptr);
    engine.set_time_scale(1);
    frames(1);
    EXPECT_EQ(found, marker);
    EXPECT_EQ(cab_freed + truck_freed, 2);
    EXPECT_EQ(engine.object_count(), 1u);
}

// A collider destroyed by a callback still gets its exit at the next step, not
// in the middle of the step that destroyed it.
TEST_F(ContactsTest, DestroyedByACallbackExitsAtTheNextStep) {
    GameObject& zone = object("Zone");
    auto& trigger = trigger_on(zone);
    Probe& z = probe(zone);
    GameObject& a = object("A");
    a.add_component<FakeBody>();
    auto& ca = a.add_component<BoxCollider>();
    GameObject& b = object("B");
    b.add_component<FakeBody>();
    auto& cb = b.add_component<BoxCollider>();
    physics.touch(trigger, ca);
    physics.touch(trigger, cb);
    callbacks_of_frame();
    z.on["trigger_stay"] = [&] {
        if (z.last_other == &ca) engine.destroy(b);
    };
    EXPECT_EQ(callbacks_of_frame(), Lines{"Zone.trigger_stay:A"});
    z.on.clear();
    EXPECT_EQ(callbacks_of_frame(), (Lines{"Zone.trigger_stay:A", "Zone.trigger_exit:B"}));
}

TEST_F(ContactsTest, ScriptedAndWorldOverlapAreOnePair) {
    GameObject& zone = object("Zone");
    auto& trigger = trigger_on(zone);
    probe(zone);
    GameObject& truck = object("Truck");
    truck.add_component<FakeBody>();
    auto& hull = truck.add_component<BoxCollider>();
    auto& contacts = engine.contacts();

    contacts.script_begin(trigger, hull);
    physics.touch(hull, trigger);
    EXPECT_EQ(callbacks_of_frame(), Lines{"Zone.trigger_enter:Truck"});
    physics.separate_all();  // the script still holds the overlap
    EXPECT_EQ(callbacks_of_frame(), Lines{"Zone.trigger_stay:Truck"});
    physics.touch(trigger, hull);
    contacts.script_end(hull, trigger);  // the world still holds it
    EXPECT_EQ(callbacks_of_frame(), Lines{"Zone.trigger_stay:Truck"});
    physics.separate_all();
    EXPECT_EQ(callbacks_of_frame(), Lines{"Zone.trigger_exit:Truck"});
    EXPECT_EQ(callbacks_of_frame(), Lines{});

    // A scripted overlap ends for good when a side stops taking part.
    contacts.script_begin(trigger, hull);
    EXPECT_EQ(callbacks_of_frame(), Lines{"Zone.trigger_enter:Truck"});
    truck.set_active(false);
    EXPECT_EQ(callbacks_of_frame(), Lines{"Zone.trigger_exit:Truck"});
    truck.set_active(true);
    EXPECT_EQ(callbacks_of_frame(), Lines{});
}

TEST_F(ContactsTest, ScriptedOneShots) {
    GameObject& zone = object("Zone");
    auto& trigger = trigger_on(zone);
    probe(zone);
    GameObject& wall = object("Wall");
    auto& stone = wall.add_component<BoxCollider>();
    Probe& w = probe(wall);
    auto& contacts = engine.contacts();

    // A scripted contact gives one enter on both sides, and nothing after it.
    contacts.script_contact(stone, trigger, Vec3{3, 0, 0});
    EXPECT_EQ(callbacks_of_frame(),
              (Lines{"Wall.collision_enter:Zone", "Zone.collision_enter:Wall"}));
    EXPECT_EQ(w.last_collision.relativeVelocity, (Vec3{3, 0, 0}));
    EXPECT_EQ(callbacks_of_frame(), Lines{});
    EXPECT_EQ(callbacks_of_frame(), Lines{});

    contacts.script_stay_once(trigger, stone);
    EXPECT_EQ(callbacks_of_frame(), (Lines{"Zone.trigger_stay:Wall", "Wall.trigger_stay:Zone"}));
    EXPECT_EQ(callbacks_of_frame(), Lines{});

    // A one-shot whose side is gone by the step is dropped.
    contacts.script_contact(stone, trigger, Vec3{});
    engine.destroy(wall);
    EXPECT_EQ(callbacks_of_frame(), Lines{});
}

// Receivers that are disabled, or turned off by an earlier receiver of the same
// callback, are not told.
TEST_F(ContactsTest, OnlyEnabledBehavioursAreTold) {
    GameObject& zone = object("Zone");
    auto& trigger = trigger_on(zone);
    Probe& first = probe(zone, "First");
    Probe& second = probe(zone, "Second");
    GameObject& truck = object("Truck");
    truck.add_component<FakeBody>();
    auto& hull = truck.add_component<BoxCollider>();
    probe(truck);
    first.on["trigger_enter"] = [&] {
        second.set_enabled(false);
        truck.set_active(false);
    };
    physics.touch(trigger, hull);
    EXPECT_EQ(callbacks_of_frame(), Lines{"First.trigger_enter:Truck"});
    EXPECT_EQ(callbacks_of_frame(), Lines{"First.trigger_exit:Truck"});
}

}  // namespace
}  // namespace hp::test
