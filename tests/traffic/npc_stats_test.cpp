// The rag-doll knock-down on a real physics world: what the creation step
// finds, which colliders knock a figure down, what the hand-over does to the
// bodies, and the removal with its replacement request.

#include <gtest/gtest.h>

#include <algorithm>

#include "knock_down_fixture.hpp"
#include "platform/engine/animation.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/standing_crowd.hpp"
#include "traffic/semaphore_movement_side.hpp"

namespace hp::test {
namespace {

TEST_F(KnockDownTest, CreationFindsPartsGivesBodiesOneMass) {
    NPCStats* walker = nullptr;
    NPCStats* standing = nullptr;
    RigidBody* listed = nullptr;
    build([&] {
        walker = &figure("Walker", {0, 0, 0}, true);
        // A body listed in the scene stays in front; an inactive bone is not added.
        GameObject& prop = object("Prop", {0, 0, 5});
        listed = &prop.add_component<RigidBody>();
        walker->ragdollElements = {listed};
        GameObject& spare = object("Spare", {0, 1, 0}, &walker->game_object());
        spare.add_component<RigidBody>();
        spare.set_active(false);
        standing = &figure("Standing", {4, 0, 0}, false);
    });
    GameObject& w = walker->game_object();
    EXPECT_EQ(walker->rigbody.get(), w.get_component<RigidBody>());
    EXPECT_EQ(walker->anim.get(), w.get_component<Animator>());
    EXPECT_EQ(walker->passersby.get(), w.get_component<PedestrianAgent>());
    EXPECT_FALSE(walker->peopleController);
    EXPECT_FALSE(standing->passersby);
    EXPECT_EQ(standing->peopleController.get(),
              standing->game_object().get_component<StandingCrowd>());

    const std::vector<RigidBody*> expected = {listed, w.get_component<RigidBody>(),
                                              w.find("Hips")->get_component<RigidBody>(),
                                              w.find("Head")->get_component<RigidBody>()};
    ASSERT_EQ(walker->ragdollElements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(walker->ragdollElements[i].get(), expected[i]) << i;
        EXPECT_EQ(expected[i]->mass, 5) << i;
    }
}

// Only a collider tagged "Car" entering the figure's volume knocks it down.
TEST_F(KnockDownTest, OnlyACarKnocksAFigureDown) {
    struct Case {
        const char* tag;
        bool knocks;
    };
    const Case cases[] = {
        {"Car", true}, {"Player", false}, {"Bcycle", false}, {"People", false}, {"Untagged", false},
    };
    for (const Case& c : cases) {
        NPCStats* f = nullptr;
        RigidBody* body = nullptr;
        const std::string name = std::string("Figure") + c.tag;
        build([&] {
            f = &figure(name, {30, 0, 0}, false);
            body = &car(std::string("By") + c.tag, c.tag);
        });
        frames(2);
        drive_into(*body, *f);
        frames(2);
        EXPECT_EQ(f->hit, c.knocks) << c.tag;
        EXPECT_EQ(f->game_object().get_component<RigidBody>() == nullptr, c.knocks) << c.tag;
        engine->destroy(f->game_object());
        engine->destroy(body->game_object());
        frames(1);
    }
}

TEST_F(KnockDownTest, TheKnockDownHandsTheBonesToPhysics) {
    NPCStats* f = nullptr;
    RigidBody* c = nullptr;
    build([&] {
        f = &figure("Walker", {0, 0, 0}, true);
        c = &car("Car");
    });
    f->destroy = false;
    GameObject& w = f->game_object();
    CapsuleCollider* capsule = w.get_component<CapsuleCollider>();
    GameObject* hips = w.find("Hips");
    GameObject* head = w.find("Head");
    frames(5);
    ASSERT_FALSE(f->hit);
    const Vec3 walked = w.transform().position();
    EXPECT_GT(walked.z, 0.1f);  // walking its lane
    drive_into(*c, *f);
    frames(1);
    ASSERT_TRUE(f->hit);

    EXPECT_TRUE(capsule->removed());
    EXPECT_EQ(w.get_component<CapsuleCollider>(), nullptr);
    EXPECT_EQ(w.get_component<RigidBody>(), nullptr);
    EXPECT_FALSE(f->rigbody);
    EXPECT_FALSE(w.get_component<Animator>()->enabled());
    EXPECT_FALSE(w.get_component<PedestrianAgent>()->enabled());
    for (GameObject* bone : {hips, head}) {
        RigidBody* body = bone->get_component<RigidBody>();
        ASSERT_NE(body, nullptr) << bone->name();
        EXPECT_FALSE(body->isKinematic) << bone->name();
        EXPECT_EQ(body->mass, 5) << bone->name();
    }
    // Gravity and the car now move the bones; the agent no longer moves the figure.
    const float head_before = head->transform().position().y;
    seconds(1.5);
    EXPECT_LT(head->transform().position().y, head_before - 0.5f);
    EXPECT_NEAR(w.transform().position().z, walked.z + 1.4 * kStep, 0.03);
    EXPECT_TRUE(w.active_self());
    seconds(10);  // without `destroy` the rag doll stays
    EXPECT_FALSE(w.destroyed());
}

// A walker of lane 2 knocked down: exactly one request, at lane 2's spawn
// point, `timeToDestroy` seconds after the hit, at the frame the figure goes;
// a second car entering its volume later changes nothing. (Its capsule is
// not among the removed colliders here, so the second car does reach it.)
TEST_F(KnockDownTest, OneReplacementRequestWhenWalkerRemoved) {
    NPCStats* f = nullptr;
    RigidBody *first = nullptr, *second = nullptr;
    build([&] {
        f = &figure("Walker", {8, 0, 0}, true, 2);
        first = &car("First");
        second = &car("Second");
    });
    f->col.clear();
    const Ref<GameObject> walker(f->game_object());
    frames(2);
    drive_into(*first, *f);
    frames(1);
    ASSERT_TRUE(f->hit);
    const double hit_at = engine->time();
    seconds(1);
    // A second hand-over would start a second removal timer, a shorter one.
    f->timeToDestroy = 0.5f;
    drive_into(*second, *f);
    while (engine->time() < hit_at + 2 - kStep - 1e-9) {
        frames(1);
        ASSERT_TRUE(walker) << "removed early, at " << engine->time();
        ASSERT_EQ(requests(2), 0u);
    }
    frames(1);
    EXPECT_NEAR(engine->time(), hit_at + 2, 1e-9);
    EXPECT_FALSE(walker);
    EXPECT_EQ(requests(2), 1u);
    EXPECT_EQ(requests(0), 0u);
    EXPECT_EQ(requests(1), 0u);
    seconds(5);
    EXPECT_EQ(requests(2), 1u);
}

TEST_F(KnockDownTest, OnlyARemovedWalkerAsksForAReplacement) {
    struct Case {
        const char* name;
        bool walking, destroy, removed;
    };
    const Case cases[] = {
        {"standing, removed", false, true, true},
        {"walking, kept", true, false, false},
        {"standing, kept", false, false, false},
    };
    for (const Case& c : cases) {
        NPCStats* f = nullptr;
        RigidBody* body = nullptr;
        build([&] {
            f = &figure(c.name, {0, 0, 0}, c.walking);
            body = &car(std::string("Car ") + c.name);
        });
        f->destroy = c.destroy;
        const Ref<GameObject> root(f->game_object());
        frames(1);
        drive_into(*body, *f);
        seconds(3);
        EXPECT_TRUE(!root || f->hit) << c.name;
        EXPECT_EQ(!root, c.removed) << c.name;
        for (int lane = 0; lane < 3; ++lane) EXPECT_EQ(requests(lane), 0u) << c.name;
        if (root) engine->destroy(*root);
        engine->destroy(body->game_object());
        frames(1);
    }
}

// A walker whose lane has no spawn point still goes, and says why no
// replacement comes.
TEST_F(KnockDownTest, AWalkerWithNowhereToAskStillGoes) {
    struct Case {
        const char* name;
        std::function<void(NPCStats&)> break_it;
    };
    const Case cases[] = {
        {"lane beyond the spawn points", [](NPCStats& f) { f.passersby->movePath->lane = 7; }},
        {"a gap in the list", [this](NPCStats&) { path->spawnPoints[1] = nullptr; }},
        {"no walk path", [](NPCStats& f) { f.passersby->movePath->walkPath = nullptr; }},
        {"no move path", [](NPCStats& f) { f.passersby->movePath = nullptr; }},
    };
    for (const Case& c : cases) {
        NPCStats* f = nullptr;
        RigidBody* body = nullptr;
        build([&] {
            f = &figure(c.name, {4, 0, 0}, true, 1);
            body = &car(std::string("Car ") + c.name);
        });
        const Ref<GameObject> root(f->game_object());
        frames(1);
        drive_into(*body, *f);
        frames(1);
        ASSERT_TRUE(f->hit) << c.name;
        c.break_it(*f);
        seconds(2.5);
        EXPECT_FALSE(root) << c.name;
        EXPECT_TRUE(
            engine->log().contains("no spawn point for the replacement of " + std::string(c.name)))
            << c.name;
        engine->destroy(body->game_object());
        frames(1);
    }
}

// A pedestrian knocked down on a crossing leaves the zone's count with its
// capsule at once. A bone tagged "People" that falls on the crossing counts
// until the figure is removed, and not a frame longer.
TEST_F(KnockDownTest, TheZoneForgetsAKnockedDownPedestrian) {
    for (bool tagged_bone : {false, true}) {
        SemaphoreMovementSide* zone = nullptr;
        NPCStats* f = nullptr;
        RigidBody* body = nullptr;
        build([&] {
            GameObject& z = object("Zone", {0, 1, 0});
            z.set_tag("PeopleSemaphore");
            auto& box = z.add_component<BoxCollider>();
            box.size = {8, 4, 8};
            box.isTrigger = true;
            zone = &z.add_component<SemaphoreMovementSide>();
            f = &figure("Walker", {0, 0, 0}, true);
            body = &car("Car");
        });
        if (tagged_bone) f->game_object().find("Hips")->set_tag("People");
        const int bones = tagged_bone ? 1 : 0;
        const Ref<GameObject> root(f->game_object());
        frames(3);
        ASSERT_EQ(zone->PassersbiesOnCrosswalk(), 1 + bones) << tagged_bone;
        drive_into(*body, *f);
        frames(2);
        ASSERT_TRUE(f->hit);
        EXPECT_EQ(zone->PassersbiesOnCrosswalk(), bones) << tagged_bone;
        while (root) {
            frames(1);
            EXPECT_EQ(zone->PassersbiesOnCrosswalk(), root ? bones : 0)
                << tagged_bone << " at " << engine->time();
        }
        frames(2);
        EXPECT_EQ(zone->PassersbiesOnCrosswalk(), 0) << tagged_bone;
        engine->destroy(zone->game_object());
        engine->destroy(body->game_object());
        frames(1);
    }
}

}  // namespace
}  // namespace hp::test
