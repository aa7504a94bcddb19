// The difficulty figure of a planned drive, on plans made by hand: what the
// measure reads off a plan (length, changes of direction, the tightest gap,
// the drive's time) and how the four parts of the figure follow from it.

#include <gtest/gtest.h>

#include <vector>

#include "app/lib/autopilot/difficulty.hpp"

namespace hp::autopilot {
namespace {

// Legs of a hand-made plan: metres along the heading 0 (+z), each forward (+1)
// or in reverse (-1), as points 0.25 m apart from (0, 0).
std::vector<PathPoint> plan_of(std::initializer_list<std::pair<double, int>> legs) {
    std::vector<PathPoint> path{{Pose2{0, 0, 0}, legs.begin()->second, 0, 0}};
    for (const auto& [metres, dir] : legs)
        for (double gone = 0.25; gone <= metres + 1e-9; gone += 0.25) {
            Pose2 p = path.back().pose;
            p.z += dir * 0.25;
            path.push_back({p, dir, 0, 0});
        }
    return path;
}

// The default truck: hull 2.5 m wide, 8 m long, its centre 2.6 m ahead of the rear axle.
const TruckModel kTruck;

TEST(Difficulty, MeasuresWhatThePlanSays) {
    struct Case {
        const char* what;
        std::vector<PathPoint> path;
        std::vector<Box2> boxes;
        double length;
        int changes;
        std::optional<double> tightest;
        double seconds;  // at 1.8 m/s forward, 1.3 m/s back, 2 s a stop, 4 s in the place
    };
    const Case cases[] = {
        {"a straight past a cone 0.7 m off the side",
         plan_of({{20, 1}}),
         {Box2{1.25 + 0.7 + 0.25, 12, 0, 0.25, 0.25}},
         20,
         0,
         0.7,
         20 / 1.8 + 6},
        {"forward, back and forward again in the open",
         plan_of({{10, 1}, {5, -1}, {5, 1}}),
         {},
         20,
         2,
         std::nullopt,
         15 / 1.8 + 5 / 1.3 + 2 * 2 + 6},
        {"a wall 12 m away is not near",
         plan_of({{4, -1}}),
         {Box2{1.25 + 12, 0, 0, 0.5, 30}},
         4,
         0,
         std::nullopt,
         4 / 1.3 + 6},
        {"the nearest of two walls, ahead of the hull's nose",
         plan_of({{6, 1}}),
         {Box2{5, 5, 0, 0.5, 30}, Box2{0, 6 + 2.6 + 4 + 0.4 + 1, 0, 3, 1}},
         6,
         0,
         0.4,
         6 / 1.8 + 6},
        {"a box the hull runs into",
         plan_of({{3, 1}}),
         {Box2{0, 8, 0.3, 1, 1}},
         3,
         0,
         0.0,
         3 / 1.8 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlanMeasure m = measure_plan(c.path, kTruck, c.boxes);
        EXPECT_NEAR(m.length, c.length, 1e-9);
        EXPECT_EQ(m.direction_changes, c.changes);
        ASSERT_EQ(m.tightest.has_value(), c.tightest.has_value());
        if (c.tightest) {
            EXPECT_NEAR(*m.tightest, *c.tightest, 1e-9);
        }
        EXPECT_NEAR(m.drive_seconds, c.seconds, 1e-9);
    }
}

TEST(Difficulty, StagesJoinIntoOneDrive) {
    // Backing up to a trailer, then towing it off forwards: one change where they meet.
    PlanMeasure hitch = measure_plan(plan_of({{8, -1}}), kTruck, std::vector<Box2>{});
    hitch.tightest = 0.9;
    PlanMeasure tow = measure_plan(plan_of({{30, 1}, {4, -1}}), kTruck, std::vector<Box2>{});
    tow.tightest = 1.5;
    const PlanMeasure both = joined(hitch, tow);
    EXPECT_NEAR(both.length, 42, 1e-9);
    EXPECT_EQ(both.direction_changes, 2);
    EXPECT_EQ(both.tightest, 0.9);
    EXPECT_NEAR(both.drive_seconds, hitch.drive_seconds + tow.drive_seconds, 1e-9);
    EXPECT_EQ(both.first_dir, -1);
    EXPECT_EQ(both.last_dir, -1);
    // A place that shows where the truck stands adds a plan without a move.
    const PlanMeasure held = measure_plan(plan_of({{0, 1}}), kTruck, std::vector<Box2>{});
    EXPECT_EQ(joined(both, held).direction_changes, 2);
    EXPECT_EQ(joined(both, held).drive_seconds, both.drive_seconds);
}

TEST(Difficulty, FourPartsAHandCanWorkOut) {
    struct Case {
        double length;
        int changes;
        std::optional<double> tightest;
        double seconds;
        std::optional<double> clock;
        Difficulty parts;
    };
    const Case cases[] = {
        {50, 0, std::nullopt, 40, std::nullopt, {2, 0, 0, 0}},
        {25, 2, 0.5, 60, 240, {1, 3, 3, 1}},
        {100, 1, 1.5, 90, 90, {4, 1.5, 1, 4}},
        {10, 0, 0.05, 20, 0, {0.4, 0, 6, 0}},  // the clearance part stops at 6
        {10, 0, 0.0, 20, std::nullopt, {0.4, 0, 6, 0}},
    };
    for (const Case& c : cases) {
        PlanMeasure m;
        m.length = c.length;
        m.direction_changes = c.changes;
        m.tightest = c.tightest;
        m.drive_seconds = c.seconds;
        const Difficulty d = difficulty(m, c.clock);
        EXPECT_NEAR(d.length, c.parts.length, 1e-9) << c.length;
        EXPECT_NEAR(d.changes, c.parts.changes, 1e-9) << c.changes;
        EXPECT_NEAR(d.clearance, c.parts.clearance, 1e-9) << c.tightest.value_or(-1);
        EXPECT_NEAR(d.clock, c.parts.clock, 1e-9) << c.clock.value_or(-1);
    }
    EXPECT_EQ(breakdown({1, 3, 3.04, 1.26}),
              "8.3 = 1.0 length + 3.0 changes + 3.0 clearance + 1.3 clock");
}

// A harder version of a level scores higher on each part alone.
TEST(Difficulty, EachPartRisesWithTheHardship) {
    PlanMeasure base;
    base.length = 40;
    base.direction_changes = 1;
    base.tightest = 1.0;
    base.drive_seconds = 50;
    const double easy = difficulty(base, 200.0).total();
    PlanMeasure longer = base, turns = base, tighter = base;
    longer.length = 60;
    turns.direction_changes = 2;
    tighter.tightest = 0.6;
    EXPECT_GT(difficulty(longer, 200.0).total(), easy);
    EXPECT_GT(difficulty(turns, 200.0).total(), easy);
    EXPECT_GT(difficulty(tighter, 200.0).total(), easy);
    EXPECT_GT(difficulty(base, 120.0).total(), easy);
    EXPECT_GT(easy, difficulty(base, std::nullopt).total());
}

}  // namespace
}  // namespace hp::autopilot
