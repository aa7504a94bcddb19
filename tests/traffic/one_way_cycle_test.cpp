// The one-way controller's cycle: a car flow and a pedestrian flow, their
// blink periods, degenerate blink settings, and pausing game time.

#include <gtest/gtest.h>

#include "traffic/one_way_semaphore_system.hpp"
#include "traffic_fixture.hpp"

namespace hp::test {
namespace {

class OneWayCycleTest : public TrafficTest {
  protected:
    OneWaySemaphoreSystem* light = nullptr;

    // The controller is created before its heads, as a scene may order them.
    void build_junction() {
        build([&] {
            light = &controller<OneWaySemaphoreSystem>("Junction");
            light->firstWayCarLights = {&car_head("Wa"), &car_head("Wb")};
            light->allPeopleLights = {&people_head("Pa"), &people_head("Pb")};
        });
    }
    // Car flow, pedestrian flow, and the next car flow, up to the time
    // `kEnd` the next pedestrian flow begins.
    static Timeline expected_cycles() {
        Timeline t;
        created_red(t, {"Wa", "Wb", "Pa", "Pb"});
        double s = car_flow(t, kDt, {"Wa", "Wb"});
        s = people_flow(t, s, {"Pa", "Pb"});
        EXPECT_DOUBLE_EQ(car_flow(t, s, {"Wa", "Wb"}), kEnd);
        return sorted(t);
    }
    static constexpr double kEnd = 27.5;
    Timeline recorded() const { return between(sorted(timeline), 0, kEnd); }
};

TEST_F(OneWayCycleTest, CarThenPedestrianThenCarFlowAgain) {
    build_junction();
    run_until(kEnd);
    EXPECT_EQ(recorded(), expected_cycles());
}

TEST_F(OneWayCycleTest, FlowStateAlternatesBlinkPeriodsEndReady) {
    build_junction();
    struct Probe {
        double at;
        const char* flickType;
        bool peopleSemaphoreState;
        bool greenFlicking;
        int currentFlickCount;
        bool currentFlickerState;
    };
    const Probe probes[] = {
        {1.0, "CarGreen", false, false, 0, false},  // red and yellow
        {3.25, "CarGreen", false, true, 0, false},  // the blink period has just begun
        {4.0, "CarGreen", false, true, 0, true},    // toggle 1: glow on
        {4.75, "CarGreen", false, true, 1, false},  // toggle 2: off, counted
        {7.75, "CarGreen", false, true, 3, false},  // the third off-step
        {8.0, "CarGreen", false, false, 3, false},  // ended, yellow
        {10.0, "PeopleGreen", true, false, 3, false},  {12.0, "PeopleGreen", true, true, 0, false},
        {16.75, "PeopleGreen", true, false, 3, false}, {17.75, "CarGreen", false, false, 3, false},
    };
    for (const Probe& p : probes) {
        run_until(p.at);
        SCOPED_TRACE(testing::Message() << "at " << p.at);
        EXPECT_EQ(field(*light, "flickType"), p.flickType);
        EXPECT_EQ(field(*light, "peopleSemaphoreState"), p.peopleSemaphoreState);
        EXPECT_EQ(field(*light, "greenFlicking"), p.greenFlicking);
        EXPECT_EQ(field(*light, "currentFlickCount"), p.currentFlickCount);
        EXPECT_EQ(field(*light, "currentFlickerState"), p.currentFlickerState);
    }
}

// maxFlickCount <= 0 ends the period on the first frame after it began, with
// no toggle; flickRate <= 0 toggles on every frame. The blink period begins
// at 3.25.
struct DegenerateCase {
    float flickRate;
    int maxFlickCount;
    Timeline expected;  // the car head's marks from 3.25 until the yellow goes
};

void PrintTo(const DegenerateCase& c, std::ostream* os) {
    *os << "flickRate " << c.flickRate << ", maxFlickCount " << c.maxFlickCount;
}

class DegenerateBlinkTest : public OneWayCycleTest,
                            public testing::WithParamInterface<DegenerateCase> {};

TEST_P(DegenerateBlinkTest, BlinkPeriod) {
    timing.flickRate = GetParam().flickRate;
    timing.maxFlickCount = GetParam().maxFlickCount;
    build_junction();
    run_until(7);
    EXPECT_EQ(of_head(between(sorted(timeline), 3.25, 7), "Wa"), GetParam().expected);
}

Timeline no_blink() {
    return {{3.5, "Wa", "OnCarGreenChanged", false},
            {3.5, "Wa", "green", false},
            {3.5, "Wa", "yellow", true},
            {4.5, "Wa", "red", true},
            {4.5, "Wa", "yellow", false}};
}
Timeline blink_every_frame() {
    return {{3.75, "Wa", "green", false}, {4.0, "Wa", "green", true},
            {4.25, "Wa", "green", false}, {4.5, "Wa", "green", true},
            {4.75, "Wa", "green", false}, {5.0, "Wa", "OnCarGreenChanged", false},
            {5.0, "Wa", "yellow", true},  {6.0, "Wa", "red", true},
            {6.0, "Wa", "yellow", false}};
}

std::string degenerate_name(const testing::TestParamInfo<DegenerateCase>& info) {
    static const char* const kNames[] = {"NoOffSteps", "NegativeOffSteps", "ZeroRate",
                                         "NegativeRate"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Bad, DegenerateBlinkTest,
                         testing::Values(DegenerateCase{0.5f, 0, no_blink()},
                                         DegenerateCase{0.5f, -2, no_blink()},
                                         DegenerateCase{0.0f, 3, blink_every_frame()},
                                         DegenerateCase{-1.0f, 3, blink_every_frame()}),
                         degenerate_name);

// Stopping game time freezes the lamps where they are, a blinking lamp in its
// current half included, and the cycle resumes where it stopped.
TEST_F(OneWayCycleTest, TimeScaleZeroFreezesTheCycle) {
    build_junction();
    for (double pause_at : {2.0, 5.0, 5.5, 13.75}) {  // green, dark half, lit half, people blink
        run_until(pause_at);
        const std::size_t marks = timeline.size();
        const auto count = field(*light, "currentFlickCount");
        const auto rate = field(*light, "currentFlickRate");
        engine.set_time_scale(0);
        frames(40);
        EXPECT_EQ(timeline.size(), marks) << "paused at " << pause_at;
        EXPECT_EQ(field(*light, "currentFlickCount"), count);
        EXPECT_EQ(field(*light, "currentFlickRate"), rate);
        engine.set_time_scale(1);
    }
    run_until(kEnd);
    EXPECT_EQ(recorded(), expected_cycles());
}

// Gaps in a scene: an array entry naming no head, a head destroyed during
// the cycle, a head whose lamps have no renderers. The other heads cycle on.
TEST_F(OneWayCycleTest, GapsInTheHeadArraysDoNotStopTheCycle) {
    ViewCarSemaphore* doomed = nullptr;
    ViewCarSemaphore* bare = nullptr;
    build([&] {
        light = &controller<OneWaySemaphoreSystem>("Junction");
        doomed = &car_head("Doomed");
        bare = &object("Bare").add_component<ViewCarSemaphore>();
        light->firstWayCarLights = {nullptr, &car_head("Wa"), doomed, bare};
        light->allPeopleLights = {&people_head("Pa"), nullptr};
    });
    run_until(2);
    engine.destroy(doomed->game_object());
    run_until(kEnd);
    Timeline expected;
    created_red(expected, {"Wa", "Pa"});
    double s = car_flow(expected, kDt, {"Wa"});
    s = people_flow(expected, s, {"Pa"});
    car_flow(expected, s, {"Wa"});
    EXPECT_EQ(between(of_head(recorded(), "Wa"), 0, kEnd), of_head(sorted(expected), "Wa"));
    EXPECT_EQ(between(of_head(recorded(), "Pa"), 0, kEnd), of_head(sorted(expected), "Pa"));
}

}  // namespace
}  // namespace hp::test
