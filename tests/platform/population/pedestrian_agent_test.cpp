// Pedestrian agents: walking their lane, waiting before a crossing whose
// pedestrian light is red, going on green, hurrying when caught on the
// crossing, turning back at the ends of a lane.

#include <gtest/gtest.h>

#include "population_fixture.hpp"

namespace hp::test {
namespace {

// A crossing 8 m deep across a lane from z = -12 to z = 12 at x = 0; the
// crossing's near side is at z = -4, so a walker waits at z = -4.8.
class PedestrianTest : public PopulationTest {
  protected:
    FakeZone* crossing = nullptr;
    WalkPath* path = nullptr;
    PedestrianAgent* agent = nullptr;

    void make(Vec3 start = {0, 0, -8}, bool loop = false) {
        build([&] {
            crossing = &zone("Crossing", {0, 1, 0}, {8, 4, 8});
            path = &walk_path("Walk", {{{0, 0, -12}, {0, 0, 12}}}, loop);
            agent = &walker("Walker", *path, 0, start);
        });
    }
    float z() const { return agent->transform().position().z; }
    MovePath& move_path() const { return *agent->movePath; }
};

TEST_F(PedestrianTest, WaitsBeforeARedCrossingAndGoesOnGreen) {
    make();
    frames(1);
    EXPECT_EQ(agent->animationState, AnimationState::Walk);
    EXPECT_FLOAT_EQ(agent->speed, 1.4f);
    seconds(4);
    EXPECT_NEAR(z(), -4.8, 1e-3);
    EXPECT_EQ(agent->speed, 0);
    EXPECT_EQ(agent->animationState, AnimationState::Idle);
    EXPECT_EQ(agent->rememberedState, AnimationState::Walk);
    seconds(10);  // a long red
    EXPECT_NEAR(z(), -4.8, 1e-3);

    crossing->people = true;
    frames(1);
    EXPECT_EQ(agent->animationState, AnimationState::Walk);
    EXPECT_FLOAT_EQ(agent->speed, 1.4f);
    EXPECT_GT(z(), -4.8);
    // Over the crossing: 8.8 m at 1.4 m/s.
    seconds(6.5);
    EXPECT_GT(z(), 4);
}

// At the kerb of a red crossing, by what the zone has stamped on the walker.
TEST_F(PedestrianTest, AtRedCrossingOnlyAWalkerOnItGoesOn) {
    struct Case {
        const char* name;
        bool people, inside, red;
        AnimationState state;
        float speed;
    };
    const Case cases[] = {
        {"red, not on the crossing: waits", false, false, false, AnimationState::Idle, 0},
        {"green: walks", true, false, false, AnimationState::Walk, 1.4f},
        {"already on the crossing: walks on", false, true, false, AnimationState::Walk, 1.4f},
        {"caught on it by the red: runs", false, true, true, AnimationState::Run, 3.0f},
    };
    make({0, 0, -4.8f});
    for (const Case& c : cases) {
        agent->transform().set_position({0, 0, -4.8f});
        crossing->people = c.people;
        agent->insideJunction = c.inside;
        agent->redLight = c.red;
        frames(1);
        EXPECT_EQ(agent->animationState, c.state) << c.name;
        EXPECT_FLOAT_EQ(agent->speed, c.speed) << c.name;
        EXPECT_NEAR(z(), -4.8 + c.speed * kDt, 1e-3) << c.name;
    }
}

TEST_F(PedestrianTest, AJoggerRunsOnAfterTheWait) {
    make();
    agent->animationState = AnimationState::Run;
    agent->rememberedState = AnimationState::Run;
    seconds(2);
    EXPECT_NEAR(z(), -4.8, 1e-3);
    EXPECT_EQ(agent->animationState, AnimationState::Idle);
    EXPECT_EQ(agent->rememberedState, AnimationState::Run);
    crossing->people = true;
    frames(1);
    EXPECT_EQ(agent->animationState, AnimationState::Run);
    EXPECT_FLOAT_EQ(agent->speed, 3.0f);
}

TEST_F(PedestrianTest, TurnsBackAtLaneEndWaitsOnTheOtherSide) {
    make({0, 0, 2});
    crossing->people = true;
    seconds(8);  // 10 m to the end, then 1.2 m back
    EXPECT_TRUE(move_path().reverse);
    EXPECT_NEAR(z(), 10.8, 0.05);
    EXPECT_LT(agent->transform().forward().z, -0.99f);  // facing the way it walks
    crossing->people = false;
    seconds(6);
    EXPECT_NEAR(z(), 4.8, 1e-3);
    EXPECT_EQ(agent->animationState, AnimationState::Idle);
}

TEST_F(PedestrianTest, GoesRoundALoop) {
    make({0, 0, 6}, true);
    crossing->people = true;
    // 6 m to the last point, back along the closing segment to the first.
    seconds(7);
    EXPECT_FALSE(move_path().reverse);
    EXPECT_NEAR(z(), 12 - (9.8 - 6), 0.05);
}

TEST_F(PedestrianTest, PlacedElsewhereTakesUpTheLaneItStandsOn) {
    make();
    frames(2);
    agent->transform().set_position({0.5f, 0, 6});  // beyond the crossing
    frames(1);
    EXPECT_NEAR(move_path().distance, 18 + 1.4 * kDt, 1e-3);
    EXPECT_NEAR(agent->transform().position().x, 0, 1e-4);
}

// A walker skips writing a heading that has not changed; when someone else
// turns it or moves the object it hangs from, it faces along its lane again.
TEST_F(PedestrianTest, TurnedOrItsParentMovedItFacesItsLaneAgain) {
    struct Case {
        const char* name;
        std::function<void(Transform& walker, Transform& holder)> disturb;
    };
    const Case cases[] = {
        {"turned", [](Transform& w, Transform&) { w.set_rotation(Quat::euler(0, 90, 0)); }},
        {"turned locally",
         [](Transform& w, Transform&) { w.set_local_rotation(Quat::euler(0, -40, 0)); }},
        {"its parent turned",
         [](Transform&, Transform& h) { h.set_rotation(Quat::euler(0, 30, 0)); }},
        {"its parent moved",
         [](Transform&, Transform& h) {
             h.set_position(h.position() + Vec3{0, 0, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = nullptr;
        build([&] {
            crossing = &zone("Crossing", {30, 1, 0}, {8, 4, 8});
            path = &walk_path("Walk", {{{0, 0, -12}, {0, 0, 12}}});
            holder = &object("Holder", {0, 0, -9});
            agent = &walker("Walker", *path, 0, {0, 0, -8});
            agent->transform().set_parent(&holder->transform());
        });
        frames(3);
        c.disturb(agent->transform(), holder->transform());
        frames(2);
        const Quat facing = agent->transform().rotation();
        EXPECT_NEAR(angle_between(facing, Quat::look_rotation({0, 0, 1})), 0, 1e-2);
        EXPECT_NEAR(agent->transform().position().x, 0, 1e-4);
        for (GameObject* o : {holder, &path->game_object(), &crossing->game_object()})
            engine.destroy(*o);
        frames(1);
    }
}

TEST_F(PedestrianTest, AZoneThatIsGoneHoldsNobody) {
    make();
    seconds(4);
    ASSERT_NEAR(z(), -4.8, 1e-3);
    engine.destroy(crossing->game_object());
    frames(1);
    EXPECT_EQ(agent->animationState, AnimationState::Walk);
    EXPECT_GT(z(), -4.8);
}

// An agent with nowhere to walk leaves its fields and its object alone.
TEST_F(PedestrianTest, WithoutALaneNothingIsTouched) {
    struct Case {
        const char* name;
        std::function<void(PedestrianAgent&)> break_it;
    };
    const Case cases[] = {
        {"no move path", [](PedestrianAgent& a) { a.movePath = nullptr; }},
        {"no walk path", [](PedestrianAgent& a) { a.movePath->walkPath = nullptr; }},
        {"no such lane", [](PedestrianAgent& a) { a.movePath->lane = 3; }},
        {"a lane of one point",
         [](PedestrianAgent& a) { a.movePath->walkPath->lanes[0].resize(1); }},
    };
    for (const Case& c : cases) {
        Engine e;
        e.begin_batch();
        auto& w = e.create_object("Walk").add_component<WalkPath>();
        w.lanes = {{{0, 0, -12}, {0, 0, 12}}};
        GameObject& o = e.create_object("Walker");
        o.transform().set_position({3, 0, 3});
        auto& mp = o.add_component<MovePath>();
        mp.walkPath = &w;
        auto& a = o.add_component<PedestrianAgent>();
        a.movePath = &mp;
        a.speed = 0.7f;
        a.animationState = AnimationState::Run;
        a.lane = 9;
        c.break_it(a);
        e.end_batch();
        for (int i = 0; i < 5; ++i) e.frame(kDt);
        EXPECT_FLOAT_EQ(a.speed, 0.7f) << c.name;
        EXPECT_EQ(a.animationState, AnimationState::Run) << c.name;
        EXPECT_EQ(a.lane, 9) << c.name;
        EXPECT_EQ(o.transform().position(), (Vec3{3, 0, 3})) << c.name;
    }
}

}  // namespace
}  // namespace hp::test
