#pragma once

#include <cstddef>
#include <vector>

#include "app/lib/autopilot/planner.hpp"

namespace hp::autopilot {

// What the tracker asks of the truck for one frame: pedal (-1..1, negative
// backwards), steering (-1..1 of full lock) and the hand brake.
struct DriveCommand {
    float throttle = 0;
    float steer = 0;
    bool hand_brake = false;
};

// Follows a planned drive with the real truck: pure pursuit of a point ahead
// on the path for the steering, a speed that eases down to each end of a
// forward or reverse run, a stop at each change of direction, and the hand
// brake held once the last run ends. Backing a trailer, it steers by the
// fold instead: the trailer's axle pursues its planned path and the steer
// holds the fold that the pursuit asks for (trailer_steering.hpp).
class PathTracker {
  public:
    struct Tuning {
        double forward_speed = 1.8;  // m/s
        double reverse_speed = 1.3;
        double trailer_reverse_speed = 0.9;  // backing a trailer
        double braking = 0.45;               // m/s² the approach to a stop plans with
        double min_lookahead = 2.0, max_lookahead = 4.0;
        double gain = 0.9;            // throttle per m/s of speed missing
        double end_tolerance = 0.08;  // a run ends this close to its last point
    };

    PathTracker(std::vector<PathPoint> path, const TruckModel& truck, double steer_limit);
    PathTracker(std::vector<PathPoint> path, const TruckModel& truck, double steer_limit,
                Tuning tuning);

    // `rear`: the rear axle now; `speed`: metres per second along the heading
    // (negative while rolling backwards); `trailer_heading`: the towed
    // trailer's, when the truck's model has one.
    DriveCommand step(const Pose2& rear, double speed, double dt, double trailer_heading = 0);
    bool finished() const { return finished_; }
    // The distance from the path at the last step, metres.
    double off_path() const { return off_path_; }
    // The part of the drive still to go, metres.
    double remaining() const;
    const std::vector<PathPoint>& path() const { return path_; }

  private:
    struct Run {
        std::size_t first, last;
        int dir;
    };
    double along(std::size_t i) const { return s_[i]; }
    Pose2 target(std::size_t from, double ahead) const;
    // Backing a trailer: the steer that holds the fold its axle's pursuit asks for.
    double backing_steer(const Pose2& rear, double trailer_heading) const;

    std::vector<PathPoint> path_;
    std::vector<double> s_;     // distance along the path at each point
    std::vector<Pose2> axles_;  // with a trailer: its axle at each point
    std::vector<Run> runs_;
    TruckModel truck_;
    double steer_limit_;
    Tuning tuning_;
    std::size_t run_ = 0, at_ = 0;
    bool stopping_ = false;
    bool finished_ = false;
    double off_path_ = 0;
    double integral_ = 0;
};

}  // namespace hp::autopilot
