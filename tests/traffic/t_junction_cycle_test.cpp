// The T-junction controller: through road straight on with the second
// pedestrian group, each way's arrow, all pedestrians (whose blinking is
// announced toggle by toggle), and back to flow 0.

#include <gtest/gtest.h>

#include <cmath>

#include "traffic/t_semaphore_system.hpp"
#include "traffic_fixture.hpp"

namespace hp::test {
namespace {

const std::vector<std::string> kThrough{"T1", "T2"};
const std::vector<std::string> kSide{"S1"};
const std::vector<std::string> kGroup1{"G1"};
const std::vector<std::string> kGroup2{"G2a", "G2b"};

void add(Timeline& t, double at, const std::vector<std::string>& heads, const std::string& what,
         bool value) {
    for (const auto& h : heads) t.push_back({at, h, what, value});
}

// Flow 0: the through road's car flow, the second pedestrian group green and
// blinking in step with it, red again at its end.
double straight_flow(Timeline& t, double s) {
    const double end = car_flow(t, s, kThrough);
    const double green = s + 1;
    add(t, green, kGroup2, "red", false);
    add(t, green, kGroup2, "green", true);
    add(t, green, kGroup2, "OnPeopleGreenChanged", true);
    std::vector<std::pair<std::string, std::string>> lamps;
    for (const auto& h : kGroup2) lamps.emplace_back(h, "green");
    const double blink_end = blink_lamps(t, green + 2, lamps);
    add(t, blink_end, kGroup2, "OnPeopleGreenChanged", false);
    add(t, blink_end, kGroup2, "red", true);
    return end;
}

// Flow 3: both groups green; the full switch while blinking.
double all_people_flow(Timeline& t, double s) {
    std::vector<std::string> all = kGroup1;
    all.insert(all.end(), kGroup2.begin(), kGroup2.end());
    add(t, s, all, "red", false);
    add(t, s, all, "green", true);
    add(t, s, all, "OnPeopleGreenChanged", true);
    std::vector<std::pair<std::string, std::string>> lamps;
    for (const auto& h : all) lamps.emplace_back(h, "green");
    blink_lamps(t, s + 2, lamps);
    const double end = blink_people_events(t, s + 2, all);
    add(t, end, all, "OnPeopleGreenChanged", false);
    add(t, end, all, "red", true);
    return end + 1;
}

class TJunctionCycleTest : public TrafficTest {
  protected:
    TSemaphoreSystem* light = nullptr;

    void build_junction() {
        build([&] {
            light = &controller<TSemaphoreSystem>("Junction");
            light->firstWayCarLights = {&car_head("T1"), &car_head("T2")};
            light->secondWayCarLights = {&car_head("S1")};
            light->firstWayPeopleLights = {&people_head("G1")};
            light->secondWayPeopleLights = {&people_head("G2a"), &people_head("G2b")};
        });
    }
};

TEST_F(TJunctionCycleTest, FourFlowsThenFlowZeroAgain) {
    build_junction();
    Timeline expected;
    created_red(expected, {"T1", "T2", "S1", "G1", "G2a", "G2b"});
    std::vector<double> starts{kDt};
    starts.push_back(straight_flow(expected, starts.back()));
    starts.push_back(arrow_flow(expected, starts.back(), kThrough));
    starts.push_back(arrow_flow(expected, starts.back(), kSide));
    starts.push_back(all_people_flow(expected, starts.back()));
    const double end = straight_flow(expected, starts.back());
    EXPECT_EQ(starts, (std::vector<double>{kDt, 10, 17.75, 25.5, 33.25}));

    for (std::size_t i = 0; i < starts.size(); ++i) {
        run_until(starts[i]);
        EXPECT_EQ(field(*light, "semState"), static_cast<int>(i % 4)) << "at " << starts[i];
    }
    run_until(end);
    const Timeline recorded = between(sorted(timeline), 0, end);
    EXPECT_EQ(recorded, sorted(expected));
}

// The side road only ever shows red and its arrow; the first pedestrian
// group is green only in the all-pedestrian flow.
TEST_F(TJunctionCycleTest, SideRoadNeverGreenGroupOneInFlowThree) {
    build_junction();
    run_until(2 * 33);
    for (const Mark& m : timeline) {
        if (m.head == "S1") {
            EXPECT_NE(m.what, "OnCarGreenChanged") << m.time;
            EXPECT_NE(m.what, "green") << m.time;
        }
        const double in_cycle = std::fmod(m.time - kDt, 33);
        if (m.head == "G1" && m.time > 0) {
            EXPECT_GE(in_cycle, 25.25) << m.time;
        }
    }
}

}  // namespace
}  // namespace hp::test
