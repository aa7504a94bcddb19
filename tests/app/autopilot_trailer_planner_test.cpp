// The autopilot's planner with a trailer in tow, on boxes alone: backing the
// trailer into a bay of a loading dock, with the fold under its guard and
// both hulls clear, and the law that backs a trailer keeping the fold steady.

#include <gtest/gtest.h>

#include "app/lib/autopilot/planner.hpp"
#include "app/lib/autopilot/trailer_steering.hpp"

namespace hp::autopilot {
namespace {

TruckModel truck_with_trailer() {
    TruckModel t;
    t.wheelbase = 5.0;
    t.max_steer = 0.6;
    t.trailer = TrailerModel{0.6, 6.6, 5.0, 1.2, 3.3, 1.1};
    return t;
}

// A dock along z = 30: its platform, and the walls of one bay at x = 0 that
// the trailer backs into, facing the yard (-z) once parked.
struct Dock {
    std::vector<Box2> boxes;
    Pose2 goal;  // the truck's rear axle, parked
};
Dock dock(const TruckModel& t, double bay_width) {
    Dock d;
    d.boxes.push_back({0, 32.5, 0, 20, 2.5});  // the platform
    for (int side : {-1, 1}) d.boxes.push_back({side * (bay_width / 2 + 1.25), 24, 0, 1.25, 6});
    // The trailer's back 1 m short of the platform: its hull ends 8.3 m behind the hitch.
    const TrailerModel& tr = *t.trailer;
    const double back = tr.hitch_behind + tr.body_behind + tr.half_length;  // behind the rear axle
    d.goal = {0, 30 - 1 - back, kPi};
    return d;
}

void expect_clear_and_steady(const TruckModel& t, const std::vector<PathPoint>& path,
                             const std::vector<Box2>& boxes, const char* what) {
    for (const PathPoint& p : path) {
        const double fold = std::fabs(wrap(p.pose.h - p.trailer_heading));
        ASSERT_LT(fold, p.dir < 0 ? kReverseFoldLimit + 1e-9 : t.trailer->max_fold) << what;
        for (const Box2& b : boxes) {
            ASSERT_FALSE(overlaps(t.hull(p.pose, 0.05), b)) << what;
            ASSERT_FALSE(overlaps(t.trailer->hull(p.pose, p.trailer_heading, 0.05), b)) << what;
        }
    }
}

TEST(AutopilotTrailerPlanner, BacksTheTrailerIntoADockBay) {
    const TruckModel truck = truck_with_trailer();
    const Dock d = dock(truck, 5.0);
    struct Case {
        const char* what;
        Pose2 start;
        double trailer_heading;
    };
    for (const Case& c : {Case{"in line before the bay", {0, 0, kPi}, kPi},
                          Case{"off the axis, folded", {3, 2, kPi - 0.2}, kPi + 0.1},
                          Case{"beside the bay, facing away", {-6, 4, kPi}, kPi}}) {
        std::string why;
        auto path = plan_drive(truck, c.start, d.goal, d.boxes, {}, why, c.trailer_heading);
        ASSERT_TRUE(path) << c.what << ": " << why;
        EXPECT_LT(distance(path->back().pose, d.goal), 1e-6) << c.what;
        EXPECT_LT(std::fabs(wrap(path->back().trailer_heading - d.goal.h)), 0.06) << c.what;
        EXPECT_EQ(path->back().dir, -1) << c.what << ": the trailer goes in first";
        expect_clear_and_steady(truck, *path, d.boxes, c.what);
    }
}

TEST(AutopilotTrailerPlanner, ForwardOnlyFindsNoWayIntoTheDock) {
    const TruckModel truck = truck_with_trailer();
    const Dock d = dock(truck, 5.0);
    PlanOptions forward;
    forward.tow_reverse = false;
    forward.max_nodes = 20000;
    std::string why;
    EXPECT_FALSE(plan_drive(truck, {0, 0, kPi}, d.goal, d.boxes, forward, why, kPi));
    EXPECT_FALSE(why.empty());
}

// Backing with the law's steer, the fold settles at the wanted one from
// either side; backing with the wheels straight, it grows by itself.
TEST(AutopilotTrailerSteering, HoldsTheFoldOfAReversingTrailer) {
    const TruckModel truck = truck_with_trailer();
    const TrailerModel& t = *truck.trailer;
    // The fold's change per metre backed at curvature k (as the planner tows).
    auto back = [&](Pose2& p, double& th, double k) {
        const double d = -0.05, fold = p.h - th;
        th += d * std::sin(fold) / t.axle_behind -
              t.hitch_behind / t.axle_behind * d * k * std::cos(fold);
        p.h += d * k;
    };
    struct Case {
        double fold, wanted;
    };
    for (const Case& c : {Case{0.3, 0}, Case{-0.2, 0}, Case{0, 0.4}, Case{0.1, -0.45}}) {
        Pose2 p{0, 0, c.fold};
        double th = 0;
        double most = 0;
        for (int i = 0; i < 800; ++i) {  // 40 m
            back(p, th, reversing_curvature(truck, t, wrap(p.h - th), c.wanted));
            most = std::max(most, std::fabs(wrap(p.h - th)));
        }
        EXPECT_NEAR(wrap(p.h - th), c.wanted, 0.02) << c.fold << " to " << c.wanted;
        EXPECT_LT(most, kReverseFoldLimit) << c.fold << " to " << c.wanted;
    }
    Pose2 p{0, 0, 0.1};
    double th = 0;
    for (int i = 0; i < 200; ++i) back(p, th, 0);  // 10 m
    EXPECT_GT(std::fabs(wrap(p.h - th)), 0.3);
}

}  // namespace
}  // namespace hp::autopilot
