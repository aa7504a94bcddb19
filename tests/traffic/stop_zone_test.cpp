// Stop zones: move states from the heads' events, the pedestrian count, the
// flags stamped on pedestrians and StopInside.

#include <gtest/gtest.h>

#include "platform/population/pedestrian_agent.hpp"
#include "traffic/one_way_semaphore_system.hpp"
#include "traffic/semaphore_movement_side.hpp"
#include "traffic/standard_semaphore_system.hpp"
#include "traffic/t_semaphore_system.hpp"
#include "traffic/together_arrow_semaphore_system.hpp"
#include "traffic_fixture.hpp"

namespace hp::test {
namespace {

// Head events change the zone's move states inside the call that raises them, while contacts
// scripted by enter and leave take effect in a later frame. zone and volume are null until
// make_zone has run, so states, enter and leave must come after it.
class StopZoneTest : public TrafficTest {
  protected:
    SemaphoreMovementSide* zone = nullptr;
    Collider* volume = nullptr;

    // The base set-up must run too, because it registers the types that field looks up. With a
    // physics step as long as a frame, a test can tell the enter step from the first stay step.
    void SetUp() override {
        TrafficTest::SetUp();
        engine.set_fixed_delta_time(kDt);  // one physics step per frame
    }
    // Meant for a build callback: creation steps wait for the end of the batch, so the zone
    // already has its head lists when it is created.
    SemaphoreMovementSide& make_zone(std::vector<Ref<ViewCarSemaphore>> cars,
                                     std::vector<Ref<ViewPeopleSemaphore>> people) {
        GameObject& o = object("Zone");
        o.set_tag("PeopleSemaphore");
        volume = &o.add_component<Collider>();
        volume->isTrigger = true;
        zone = &o.add_component<SemaphoreMovementSide>();
        zone->carSemaphores = std::move(cars);
        zone->peopleSemaphores = std::move(people);
        return *zone;
    }
    // A pedestrian with `colliders` child colliders tagged "People".
    PedestrianAgent& walker(const std::string& name, int colliders = 1) {
        GameObject& o = object(name);
        o.set_tag("People");
        auto& agent = o.add_component<PedestrianAgent>();
        // The agent sits on the parent and the colliders on its children, so a contact names a
        // child, not the agent's object. Walker A with two colliders gets the children APart0 and
        // APart1.
        for (int i = 0; i < colliders; ++i) {
            GameObject& part = object(name + "Part" + std::to_string(i), &o);
            part.set_tag("People");
            part.add_component<Collider>();
        }
        return agent;
    }
    // Rebuilds the child name given by walker, so i must be below the collider count passed there.
    Collider& part(const PedestrianAgent& agent, int i) {
        GameObject& o = agent.game_object();
        return *o.find(o.name() + "Part" + std::to_string(i))->get_component<Collider>();
    }
    // The tests run a frame before they read the zone, so that a physics step can deliver the
    // contact.
    void enter(Collider& c) { engine.contacts().script_begin(*volume, c); }
    void leave(Collider& c) { engine.contacts().script_end(*volume, c); }
    std::vector<bool> states() const {
        return {zone->ForwardMoveState(), zone->ArrowMoveState(), zone->PeopleMoveState()};
    }
};

// Each handler stores the last value its kind of event carried; glow-only
// switches and yellow or red change nothing.
TEST_F(StopZoneTest, MoveStatesFollowTheLastEventOfEachKind) {
    ViewCarSemaphore *c1 = nullptr, *c2 = nullptr;
    ViewPeopleSemaphore* p1 = nullptr;
    build([&] {
        c1 = &car_head("C1");
        c2 = &car_head("C2");
        p1 = &people_head("P1");
        make_zone({c1, c2}, {p1});
    });
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    struct Step {
        std::function<void()> act;
        std::vector<bool> expected;  // forward, arrow, people
    };
    // The steps build on each other, so their order matters. Both car heads write the same two
    // states: c1 turns forward on, and c2's green(false) turns it off although c1 was not switched
    // back.
    const Step steps[] = {
        {[&] { c1->ChangeGreen(true); }, {true, false, false}},
        {[&] { c1->ChangeGreenEmission(false); }, {true, false, false}},
        {[&] { c1->ChangeYellow(true); }, {true, false, false}},
        {[&] { c1->ChangeRed(true); }, {true, false, false}},
        {[&] { c2->ChangeArrow(true); }, {true, true, false}},
        {[&] { c2->ChangeArrowEmission(false); }, {true, true, false}},
        {[&] { p1->ChangeGreen(true); }, {true, true, true}},
        {[&] { p1->ChangeGreenEmission(false); }, {true, true, true}},
        {[&] { c2->ChangeGreen(false); }, {false, true, true}},  // the last event wins
        {[&] { c1->ChangeArrow(false); }, {false, false, true}},
        {[&] { p1->ChangeGreen(false); }, {false, false, false}},
    };
    // No frame runs between steps, so the handlers must act inside the Change call itself.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        EXPECT_EQ(states(), steps[i].expected) << "step " << i;
    }
    EXPECT_EQ(field(*zone, "forwardMoveState"), false);
    EXPECT_EQ(field(*zone, "ForwardMoveState"), false);
}

// A zone without heads has nothing to subscribe to, so events of a head elsewhere in the scene
// must not reach it.
TEST_F(StopZoneTest, EmptyHeadArraysLeaveTheSideRed) {
    ViewCarSemaphore* c = nullptr;
    build([&] {
        c = &car_head("C");
        make_zone({}, {});
    });
    c->ChangeGreen(true);
    c->ChangeArrow(true);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
}

using Intervals = std::vector<std::pair<double, double>>;

// A zone fed by a running controller: when each move state is allowed, as
// [from, to) intervals of game time over one cycle. The zone listens to head
// W1 and pedestrian head P1.
struct ZoneCase {
    // Also the GoogleTest name suffix, which must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(TrafficTest&, ViewCarSemaphore& w1, ViewCarSemaphore& w2,
                       ViewPeopleSemaphore& p1, ViewPeopleSemaphore& p2)>
        wire;
    // Sampling stops where the next cycle starts, for example at 17.75 for the one-way junction,
    // whose pedestrian phase closes at 16.75.
    double until;
    Intervals forward, arrow, people;
};

// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the struct's raw bytes.
void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.name;
}

class ZoneFollowsTest : public StopZoneTest, public testing::WithParamInterface<ZoneCase> {};

// Watches for changes between samples: false at 1, true from 1.25 to 7.75 and false at 8 give
// [1.25, 8). A state still on at the last sample leaves an interval ending at 0, which matches no
// expected one.
Intervals intervals_of(const std::vector<std::pair<double, bool>>& samples) {
    Intervals out;
    bool on = false;
    for (auto [t, v] : samples) {
        if (v && !on) out.push_back({t, 0});
        if (!v && on) out.back().second = t;
        on = v;
    }
    return out;
}

TEST_P(ZoneFollowsTest, Intervals) {
    const ZoneCase& c = GetParam();
    build([&] {
        ViewCarSemaphore& w1 = car_head("W1");
        ViewCarSemaphore& w2 = car_head("W2");
        ViewPeopleSemaphore& p1 = people_head("P1");
        ViewPeopleSemaphore& p2 = people_head("P2");
        c.wire(*this, w1, w2, p1, p2);
        make_zone({&w1}, {&p1});
    });
    std::vector<std::pair<double, bool>> forward, arrow, people;
    // The sample is stamped with the time the frame has reached, so a switch in the frame ending
    // at 1.25 counts from 1.25. The tolerance avoids an extra frame when the summed time lands
    // just under until.
    while (engine.time() < c.until - 1e-9) {
        engine.frame(kDt);
        forward.emplace_back(engine.time(), zone->ForwardMoveState());
        arrow.emplace_back(engine.time(), zone->ArrowMoveState());
        people.emplace_back(engine.time(), zone->PeopleMoveState());
    }
    // Exact comparison works because the bounds are quarter seconds, which binary floating point
    // holds without rounding.
    EXPECT_EQ(intervals_of(forward), c.forward);
    EXPECT_EQ(intervals_of(arrow), c.arrow);
    EXPECT_EQ(intervals_of(people), c.people);
}

// Glow-only blinking raises no event, so a blinking phase stays one interval up to the full switch
// that ends it, as with 1.25 to 8 for the one-way junction. The T-junction's all-pedestrian phase
// announces its toggles, 0.75 s apart, which splits it: off at 29, on at 29.75, off at 30.5, on at
// 31.25, off at 32.
INSTANTIATE_TEST_SUITE_P(
    Each, ZoneFollowsTest,
    testing::Values(ZoneCase{"OneWay",
                             [](TrafficTest& fx, auto& w1, auto&, auto& p1, auto& p2) {
                                 auto& c = fx.controller<OneWaySemaphoreSystem>("Junction");
                                 c.firstWayCarLights = {&w1};
                                 c.allPeopleLights = {&p1, &p2};
                             },
                             17.75,
                             {{1.25, 8}},
                             {},
                             {{10, 16.75}}},
                    // The zone's way flows second.
                    ZoneCase{"StandardSecondWay",
                             [](TrafficTest& fx, auto& w1, auto& w2, auto& p1, auto&) {
                                 // W1 waits until the first way's car flow ends at 10, then one
                                 // second of yellow leads to 11. Its arrow follows the first way's
                                 // arrow phase, which fills 19.75 to 27.5.
                                 auto& c = fx.controller<StandardSemaphoreSystem>("Junction");
                                 c.blockFirstWay = true;
                                 c.firstWayCarLights = {&w2};
                                 c.secondWayCarLights = {&w1};
                                 c.allPeopleLights = {&p1};
                             },
                             43,
                             {{10 + 1, 10 + 7.75}},
                             {{27.5, 27.5 + 2 + kBlink}},
                             {{35.25, 35.25 + 2 + kBlink}}},
                    // Forward and turn allowed together, and disallowed together.
                    ZoneCase{"ArrowTogether",
                             [](TrafficTest& fx, auto& w1, auto& w2, auto& p1, auto&) {
                                 auto& c = fx.controller<TogetherArrowSemaphoreSystem>("Junction");
                                 c.blockFirstWay = true;
                                 c.firstWayCarLights = {&w1};
                                 c.secondWayCarLights = {&w2};
                                 c.allPeopleLights = {&p1};
                             },
                             27.5,
                             {{1.25, 8}},
                             {{1.25, 8}},
                             {{19.75, 26.5}}},
                    // Side road: arrow only. First pedestrian group: the blinking itself
                    // switches crossing on and off.
                    ZoneCase{"TJunctionSideRoad",
                             [](TrafficTest& fx, auto& w1, auto& w2, auto& p1, auto& p2) {
                                 // W1 stands on the side road, so its arrow waits for the through
                                 // road's arrow phase, from 10 to 17.75.
                                 auto& c = fx.controller<TSemaphoreSystem>("Junction");
                                 c.firstWayCarLights = {&w2};
                                 c.secondWayCarLights = {&w1};
                                 c.firstWayPeopleLights = {&p1};
                                 c.secondWayPeopleLights = {&p2};
                             },
                             33.25,
                             {},
                             {{17.75, 24.5}},
                             {{25.5, 29}, {29.75, 30.5}, {31.25, 32}}},
                    // Through road with the second pedestrian group, green together.
                    ZoneCase{"TJunctionThroughRoad",
                             [](TrafficTest& fx, auto& w1, auto& w2, auto& p1, auto& p2) {
                                 // P1 is now in the second group, which turns green twice a cycle:
                                 // beside the through road, then together with the first group.
                                 auto& c = fx.controller<TSemaphoreSystem>("Junction");
                                 c.firstWayCarLights = {&w1};
                                 c.secondWayCarLights = {&w2};
                                 c.firstWayPeopleLights = {&p2};
                                 c.secondWayPeopleLights = {&p1};
                             },
                             33.25,
                             {{1.25, 8}},
                             {{10, 16.75}},
                             {{1.25, 8}, {25.5, 29}, {29.75, 30.5}, {31.25, 32}}}),
    [](const testing::TestParamInfo<ZoneCase>& p) { return std::string(p.param.name); });

// A pedestrian with two colliders counts once per collider inside.
TEST_F(StopZoneTest, PedestrianCountsOncePerColliderInside) {
    PedestrianAgent* a = nullptr;
    PedestrianAgent* b = nullptr;
    build([&] {
        make_zone({}, {});
        a = &walker("A", 2);
        b = &walker("B");
    });
    struct Step {
        std::function<void()> act;
        int count;
    };
    // When A's first part leaves, the count drops to 2, for A's other part and B; A is gone from
    // the count once both parts have left.
    const Step steps[] = {
        {[&] { enter(part(*a, 0)); }, 1}, {[&] { enter(part(*a, 1)); }, 2},
        {[&] { enter(part(*b, 0)); }, 3}, {[&] { leave(part(*a, 0)); }, 2},
        {[&] { leave(part(*b, 0)); }, 1}, {[&] { leave(part(*a, 1)); }, 0},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        frames(1);
        EXPECT_EQ(zone->PassersbiesOnCrosswalk(), steps[i].count) << "step " << i;
        EXPECT_EQ(field(*zone, "PassersbiesOnCrosswalk"), steps[i].count);
    }
}

// While on the crossing a pedestrian is stamped inside, with the pedestrian
// light mirrored into its red-light flag at every physics step; after it
// leaves, both flags and its gait are restored one second later.
TEST_F(StopZoneTest, PedestrianFlagsInsideAndOneSecondAfter) {
    PedestrianAgent* a = nullptr;
    ViewPeopleSemaphore* p = nullptr;
    build([&] {
        p = &people_head("P");
        make_zone({}, {p});
        a = &walker("A");
    });
    // Two different gaits, so that the final change from Idle to Run proves the remembered one was
    // restored.
    a->animationState = AnimationState::Idle;
    a->rememberedState = AnimationState::Run;
    enter(part(*a, 0));
    frames(1);  // enter: counted, not yet stamped
    EXPECT_FALSE(a->insideJunction);
    frames(1);  // stay
    // The pedestrian head has announced no green yet, so the zone's people state is false and the
    // flag reads red.
    EXPECT_TRUE(a->insideJunction);
    EXPECT_TRUE(a->redLight);
    // The zone's state changes at once, but the pedestrian's flag follows in the next stay step,
    // hence the frame before the check.
    p->ChangeGreen(true);
    frames(1);
    EXPECT_FALSE(a->redLight);
    p->ChangeGreen(false);
    frames(1);
    EXPECT_TRUE(a->redLight);

    leave(part(*a, 0));
    frames(1);
    // Taken after the frame that handled the exit, so the second is measured from that step.
    const double left = engine.time();
    EXPECT_EQ(zone->PassersbiesOnCrosswalk(), 0);
    // Stops one frame short of the full second: the count has already dropped, while flags and
    // gait must still be unchanged.
    run_until(left + 1 - kDt);
    EXPECT_TRUE(a->insideJunction);
    EXPECT_TRUE(a->redLight);
    EXPECT_EQ(a->animationState, AnimationState::Idle);
    frames(1);
    EXPECT_FALSE(a->insideJunction);
    EXPECT_FALSE(a->redLight);
    EXPECT_EQ(a->animationState, AnimationState::Run);
}

TEST_F(StopZoneTest, PassersbiesMovingAtOneTenthOrMore) {
    struct Case {
        std::vector<float> speeds;
        bool moving;
    };
    // The bound is inclusive and one pedestrian is enough: 0.09 counts as standing, 0.1 as moving,
    // and a single 1.4 decides for a group of three. An empty crossing is not moving.
    const Case cases[] = {
        {{}, false}, {{0.0f}, false}, {{0.09f}, false}, {{0.1f}, true}, {{0.05f, 0.0f, 1.4f}, true},
    };
    for (const Case& c : cases) {
        // A fresh engine per case starts with an empty crossing; the fixture's own engine is not
        // used.
        Engine e;
        e.set_fixed_delta_time(kDt);
        e.begin_batch();
        GameObject& zo = e.create_object("Zone");
        auto& vol = zo.add_component<Collider>();
        vol.isTrigger = true;
        auto& z = zo.add_component<SemaphoreMovementSide>();
        for (std::size_t i = 0; i < c.speeds.size(); ++i) {
            GameObject& w = e.create_object("W" + std::to_string(i));
            w.set_tag("People");
            w.add_component<PedestrianAgent>().speed = c.speeds[i];
            // Unlike in walker, the collider sits on the agent's own object. The contact is
            // scripted before the batch ends, and the one frame below must still deliver it.
            e.contacts().script_begin(vol, w.add_component<Collider>());
        }
        e.end_batch();
        e.frame(kDt);
        EXPECT_EQ(z.PassersbiesOnCrosswalk(), static_cast<int>(c.speeds.size()));
        EXPECT_EQ(z.IsPassersbiesMoving(), c.moving) << testing::PrintToString(c.speeds);
    }
}

// A pedestrian removed from the scene while on the crossing leaves with its
// colliders: its entry goes, and its delayed flag reset finds nobody.
TEST_F(StopZoneTest, PedestrianRemovedWhileOnTheCrossing) {
    PedestrianAgent* a = nullptr;
    PedestrianAgent* b = nullptr;
    build([&] {
        make_zone({}, {});
        a = &walker("A", 2);
        b = &walker("B");
    });
    enter(part(*a, 0));
    enter(part(*a, 1));
    enter(part(*b, 0));
    // The second frame is the stay step, so B is already stamped inside when A is removed.
    frames(2);
    ASSERT_EQ(zone->PassersbiesOnCrosswalk(), 3);
    // No leave is scripted: the removal itself must end both of A's contacts, taking the count
    // from 3 to 1.
    engine.destroy(a->game_object());
    frames(1);
    EXPECT_EQ(zone->PassersbiesOnCrosswalk(), 1);
    EXPECT_EQ(field(*zone, "passersbies"), nlohmann::json::parse(R"([{"ref": "B"}])"));
    frames(8);  // the StopInside waits end
    // B has not left, so the end of A's wait must not clear B's flag.
    EXPECT_TRUE(b->insideJunction);
}

}  // namespace
}  // namespace hp::test
