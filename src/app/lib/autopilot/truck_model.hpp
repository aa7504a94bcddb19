#pragma once

#include <optional>

#include "app/lib/autopilot/plane.hpp"

namespace hp::autopilot {

// A towed trailer: it turns about the hitch, `hitch_behind` metres behind
// the truck's rear axle, and rolls on its axle `axle_behind` metres behind
// the hitch; its hull's centre lies `body_behind` metres behind the hitch.
struct TrailerModel {
    double hitch_behind = 1.2;
    double axle_behind = 6;
    double body_behind = 4;
    double half_width = 1.2;
    double half_length = 3.5;
    double max_fold = 1.1;  // radians between truck and trailer headings, at the most

    Pose2 hitch_of(const Pose2& rear) const { return rear.moved(-hitch_behind); }
    Box2 hull(const Pose2& rear, double trailer_heading, double margin) const {
        const Pose2 h = hitch_of(rear);
        const Pose2 c = Pose2{h.x, h.z, trailer_heading}.moved(-body_behind);
        return {c.x, c.z, c.h, half_width + margin, half_length + margin};
    }
};

// The truck as the planner sees it: a car-like body steered by its front
// axle, placed by its rear axle (the point that moves along its heading).
struct TruckModel {
    double wheelbase = 5.2;               // rear axle to front axle
    double max_steer = 0.61;              // radians the planner uses (below the truck's own limit)
    double body_ahead = 2.6;              // the hull's centre, ahead of the rear axle
    double half_width = 1.25;             // of the hull
    double half_length = 4.0;             // of the hull
    double origin_ahead = 2.6;            // the body object's origin, ahead of the rear axle
    std::optional<TrailerModel> trailer;  // while one is coupled

    // The hull at a rear-axle pose, grown by `margin` on every side.
    Box2 hull(const Pose2& rear, double margin) const {
        Pose2 c = rear.moved(body_ahead);
        return {c.x, c.z, c.h, half_width + margin, half_length + margin};
    }
    double min_radius() const { return wheelbase / std::tan(max_steer); }
    // The body origin's pose from the rear axle's, and back.
    Pose2 origin_of(const Pose2& rear) const { return rear.moved(origin_ahead); }
    Pose2 rear_of(const Pose2& origin) const { return origin.moved(-origin_ahead); }
};

}  // namespace hp::autopilot
