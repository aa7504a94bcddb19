// The autopilot's planner on boxes alone: it finds a drive into a place
// between parked cars, keeps the hull clear, and says when there is none.

#include <gtest/gtest.h>

#include "app/lib/autopilot/dubins.hpp"
#include "app/lib/autopilot/planner.hpp"

namespace hp::autopilot {
namespace {

// Cars parked side by side along x, a gap at x = 0 for the truck; the place
// faces +z (nose in) or -z (the truck backs in).
std::vector<Box2> car_row(double gap) {
    std::vector<Box2> cars;
    for (int i = 1; i <= 4; ++i)
        for (int side : {-1, 1})
            cars.push_back({side * (gap / 2 + 1.2 + (i - 1) * 3.2), 0, 0, 1.1, 2.4});
    cars.push_back({0, 6.5, 0, 30, 0.5});  // a wall behind the row
    return cars;
}

void expect_clear(const TruckModel& t, const std::vector<PathPoint>& path,
                  const std::vector<Box2>& boxes) {
    for (const PathPoint& p : path)
        for (const Box2& b : boxes) ASSERT_FALSE(overlaps(t.hull(p.pose, 0.05), b));
}

TEST(AutopilotPlanner, DrivesIntoAGapForwardOrBackwards) {
    TruckModel truck;
    struct Case {
        const char* what;
        Pose2 start;
        double goal_heading;
    };
    for (const Case& c : {Case{"nose in from the lane", {-20, -12, kPi / 2}, 0},
                          Case{"backing in from the lane", {-20, -12, kPi / 2}, kPi},
                          Case{"from the far side", {25, -15, -kPi / 2}, 0}}) {
        const auto boxes = car_row(4.0);
        const Pose2 goal = truck.rear_of({0, 0.5, c.goal_heading});
        std::string why;
        auto path = plan_drive(truck, c.start, goal, boxes, {}, why);
        ASSERT_TRUE(path) << c.what << ": " << why;
        EXPECT_LT(distance(path->back().pose, goal), 1e-6) << c.what;
        EXPECT_LT(std::fabs(wrap(path->back().pose.h - goal.h)), 1e-6) << c.what;
        expect_clear(truck, *path, boxes);
        // Points follow each other closely.
        for (std::size_t i = 1; i < path->size(); ++i)
            EXPECT_LT(distance((*path)[i].pose, (*path)[i - 1].pose), 0.6) << c.what;
    }
}

TEST(AutopilotPlanner, SaysWhenThePlaceIsBlockedOrUnreachable) {
    TruckModel truck;
    std::string why;
    const auto narrow = car_row(2.0);  // narrower than the truck
    EXPECT_FALSE(
        plan_drive(truck, {-20, -12, kPi / 2}, truck.rear_of({0, 0.5, 0}), narrow, {}, why));
    EXPECT_NE(why.find("blocked"), std::string::npos) << why;

    // A closed pen round the start.
    std::vector<Box2> pen = {
        {0, 10, 0, 12, 0.5}, {0, -10, 0, 12, 0.5}, {10, 0, 0, 0.5, 12}, {-10, 0, 0, 0.5, 12}};
    PlanOptions small;
    small.max_nodes = 20000;
    EXPECT_FALSE(plan_drive(truck, {0, -3, 0}, truck.rear_of({40, 0, 0}), pen, small, why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace hp::autopilot

namespace hp::autopilot {
namespace {

// Drives the pieces with the planner's own motion and tells where they end.
Pose2 drive_pieces(Pose2 p, const std::vector<DubinsPiece>& pieces, double radius) {
    for (const DubinsPiece& piece : pieces) {
        const double k = piece.turn / radius;
        const int steps = 200;
        for (int i = 0; i < steps; ++i) {
            const double d = piece.length / steps;
            const double h1 = p.h + d * k;
            if (piece.turn == 0)
                p = {p.x + d * std::sin(p.h), p.z + d * std::cos(p.h), p.h};
            else
                p = {p.x + (std::cos(p.h) - std::cos(h1)) / k,
                     p.z + (std::sin(h1) - std::sin(p.h)) / k, h1};
        }
    }
    return p;
}

TEST(AutopilotDubins, EveryDriveEndsAtTheTarget) {
    const double radius = 8;
    const std::vector<std::pair<Pose2, Pose2>> cases = {
        {{0, 0, 0}, {0, 40, 0}},
        {{0, 0, kPi / 2}, {30, 32, kPi / 2}},
        {{-10, 8, kPi / 2}, {34, 40, kPi / 2}},
        {{0, 0, 0}, {3, 1, kPi}},
        {{5, -3, 2.5}, {-20, 14, -1.0}},
        {{0, 0, 0}, {0, -20, 0}},
    };
    for (const auto& [from, to] : cases) {
        const auto drives = dubins_drives(from, to, radius);
        ASSERT_FALSE(drives.empty());
        for (const auto& pieces : drives) {
            const Pose2 end = drive_pieces(from, pieces, radius);
            EXPECT_NEAR(end.x, to.x, 1e-3);
            EXPECT_NEAR(end.z, to.z, 1e-3);
            EXPECT_NEAR(wrap(end.h - to.h), 0, 1e-3);
        }
    }
}

}  // namespace
}  // namespace hp::autopilot
