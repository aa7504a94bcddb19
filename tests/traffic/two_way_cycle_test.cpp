// The two-way controllers: the standard five-flow cycle and the
// arrow-together three-flow cycle, the way chosen by blockFirstWay, and the
// cycle always reopening with the same way.

#include <gtest/gtest.h>

#include "traffic/standard_semaphore_system.hpp"
#include "traffic/together_arrow_semaphore_system.hpp"
#include "traffic_fixture.hpp"

namespace hp::test {
namespace {

const std::vector<std::string> kFirst{"F1", "F2"};
const std::vector<std::string> kSecond{"S1"};
const std::vector<std::string> kPeople{"P1"};

// Parameter: blockFirstWay as the scene sets it.
class TwoWayCycleTest : public TrafficTest, public testing::WithParamInterface<bool> {
  protected:
    const std::vector<std::string>& w0() const { return GetParam() ? kFirst : kSecond; }
    const std::vector<std::string>& w1() const { return GetParam() ? kSecond : kFirst; }

    template <class C>
    C& build_junction() {
        C* light = nullptr;
        build([&] {
            light = &controller<C>("Junction");
            light->blockFirstWay = GetParam();
            light->firstWayCarLights = {&car_head("F1"), &car_head("F2")};
            light->secondWayCarLights = {&car_head("S1")};
            light->allPeopleLights = {&people_head("P1")};
        });
        return *light;
    }
    Timeline recorded(double end) const { return between(sorted(timeline), 0, end); }

    // Runs to each flow's start and checks the flow number and the way.
    void check_flow_states(Component& light, const std::vector<double>& starts,
                           const std::vector<int>& semStates) {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            run_until(starts[i]);
            SCOPED_TRACE(testing::Message() << "flow starting at " << starts[i]);
            EXPECT_EQ(field(light, "semState"), semStates[i]);
            // W0 opens the cycle and the way flips after every flow.
            const bool on_w0 = i % 2 == 0 || semStates[i] == 1;
            EXPECT_EQ(field(light, "blockFirstWay"), on_w0 ? GetParam() : !GetParam());
            EXPECT_EQ(field(light, "cachedWay"), GetParam());
        }
    }
};

// Car W0, car W1, arrow W0, arrow W1, pedestrians, then car W0 again (not
// W1). The way that does not flow keeps its red lit all along.
TEST_P(TwoWayCycleTest, StandardFlows) {
    auto& light = build_junction<StandardSemaphoreSystem>();
    Timeline expected;
    created_red(expected, {"F1", "F2", "S1", "P1"});
    std::vector<double> starts{kDt};
    starts.push_back(car_flow(expected, starts.back(), w0()));
    starts.push_back(car_flow(expected, starts.back(), w1()));
    starts.push_back(arrow_flow(expected, starts.back(), w0()));
    starts.push_back(arrow_flow(expected, starts.back(), w1()));
    starts.push_back(people_flow(expected, starts.back(), kPeople));
    const double end = car_flow(expected, starts.back(), w0());
    EXPECT_EQ(starts, (std::vector<double>{kDt, 10, 19.75, 27.5, 35.25, 43}));

    check_flow_states(light, starts, {1, 2, 3, 4, 5, 1});
    run_until(end);
    EXPECT_EQ(recorded(end), sorted(expected));
}

// W0 with its arrow, W1 with its arrow, pedestrians, then W0 again.
TEST_P(TwoWayCycleTest, ArrowTogetherFlows) {
    auto& light = build_junction<TogetherArrowSemaphoreSystem>();
    Timeline expected;
    created_red(expected, {"F1", "F2", "S1", "P1"});
    std::vector<double> starts{kDt};
    starts.push_back(car_flow(expected, starts.back(), w0(), true));
    starts.push_back(car_flow(expected, starts.back(), w1(), true));
    starts.push_back(people_flow(expected, starts.back(), kPeople));
    const double end = car_flow(expected, starts.back(), w0(), true);
    EXPECT_EQ(starts, (std::vector<double>{kDt, 10, 19.75, 27.5}));

    check_flow_states(light, starts, {1, 2, 3, 1});
    run_until(end);
    EXPECT_EQ(recorded(end), sorted(expected));
}

INSTANTIATE_TEST_SUITE_P(Block, TwoWayCycleTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? "FirstWayOpens" : "SecondWayOpens";
                         });

}  // namespace
}  // namespace hp::test
