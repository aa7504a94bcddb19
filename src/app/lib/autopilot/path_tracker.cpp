#include "app/lib/autopilot/path_tracker.hpp"

#include <algorithm>
#include <cmath>

#include "app/lib/autopilot/trailer_steering.hpp"

namespace hp::autopilot {

PathTracker::PathTracker(std::vector<PathPoint> path, const TruckModel& truck, double steer_limit)
    : PathTracker(std::move(path), truck, steer_limit, Tuning{}) {}

PathTracker::PathTracker(std::vector<PathPoint> path, const TruckModel& truck, double steer_limit,
                         Tuning tuning)
    : path_(std::move(path)), truck_(truck), steer_limit_(steer_limit), tuning_(tuning) {
    s_.assign(path_.size(), 0);
    for (std::size_t i = 1; i < path_.size(); ++i)
        s_[i] = s_[i - 1] + distance(path_[i].pose, path_[i - 1].pose);
    // Runs: stretches driven in one direction. Point i's direction is the one
    // that reaches it, so a run ends at the last point reached that way.
    std::size_t first = 0;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        const bool last = i + 1 == path_.size();
        if (last || path_[i + 1].dir != path_[i].dir) {
            runs_.push_back({first, i, path_[i].dir});
            first = i;
        }
    }
    if (runs_.empty()) finished_ = true;
    if (truck_.trailer)
        for (const PathPoint& p : path_)
            axles_.push_back(trailer_axle(*truck_.trailer, p.pose, p.trailer_heading));
}

double PathTracker::backing_steer(const Pose2& rear, double trailer_heading) const {
    const TrailerModel& t = *truck_.trailer;
    const Run& run = runs_[run_];
    const Pose2 axle = trailer_axle(t, rear, trailer_heading);
    // The axle's nearest planned point of this run, then the point the
    // look-behind further on; past the run's end, on along its last heading.
    std::size_t near = run.first;
    double near_d = 1e18;
    for (std::size_t j = run.first; j <= run.last; ++j) {
        const double d = std::hypot(axles_[j].x - axle.x, axles_[j].z - axle.z);
        if (d < near_d) {
            near_d = d;
            near = j;
        }
    }
    double left = kTrailerLookBehind;
    std::size_t j = near;
    for (; j < run.last && left > 0; ++j)
        left -= std::hypot(axles_[j + 1].x - axles_[j].x, axles_[j + 1].z - axles_[j].z);
    Pose2 aim = axles_[j];
    if (left > 0) aim = aim.moved(-left);  // backing: against the trailer's heading
    const double wanted = pursuit_fold(t, axle, aim.x, aim.z, kReverseWantedFold);
    const double k = reversing_curvature(truck_, t, wrap(rear.h - trailer_heading), wanted);
    return std::atan(truck_.wheelbase * k);
}

double PathTracker::remaining() const {
    if (finished_ || s_.empty()) return 0;
    double left = 0;
    for (std::size_t r = run_; r < runs_.size(); ++r) {
        const std::size_t from = r == run_ ? at_ : runs_[r].first;
        left += s_[runs_[r].last] - s_[from];
    }
    return left;
}

Pose2 PathTracker::target(std::size_t from, double ahead) const {
    const Run& run = runs_[run_];
    const double want = s_[from] + ahead;
    for (std::size_t j = from; j <= run.last; ++j)
        if (s_[j] >= want) return path_[j].pose;
    // Past the end of the run: on along its last heading, the way it goes.
    const Pose2& end = path_[run.last].pose;
    return end.moved(run.dir * (want - s_[run.last]));
}

DriveCommand PathTracker::step(const Pose2& rear, double speed, double dt, double trailer_heading) {
    DriveCommand cmd;
    if (finished_) {
        cmd.hand_brake = true;
        return cmd;
    }
    const Run& run = runs_[run_];
    // Progress: the nearest point a little way on from the last one.
    std::size_t best = at_;
    double best_d = distance(rear, path_[at_].pose);
    for (std::size_t j = at_; j <= run.last && s_[j] <= s_[at_] + 6; ++j) {
        const double d = distance(rear, path_[j].pose);
        if (d < best_d) {
            best_d = d;
            best = j;
        }
    }
    at_ = best;
    off_path_ = best_d;

    // How far to the end of the run, measured along its last heading so that
    // overshooting reads as negative.
    const Pose2& end = path_[run.last].pose;
    const double to_end_path = s_[run.last] - s_[at_];
    const double to_end_axis =
        run.dir * ((end.x - rear.x) * end.fx() + (end.z - rear.z) * end.fz());
    const double to_end = to_end_path > 1.0 ? to_end_path : to_end_axis;
    const double moving = speed * run.dir;  // positive: the way the run goes

    if (stopping_ || to_end <= tuning_.end_tolerance) {
        stopping_ = true;
        cmd.hand_brake = true;
        integral_ = 0;
        if (std::fabs(speed) < 0.05) {
            stopping_ = false;
            if (++run_ >= runs_.size()) {
                finished_ = true;
            } else {
                at_ = runs_[run_].first;
            }
        }
        return cmd;
    }

    // Steering: pure pursuit of the point `lookahead` on, for the rear axle.
    const double lookahead = std::clamp(tuning_.min_lookahead + 0.3 * std::fabs(speed),
                                        tuning_.min_lookahead, tuning_.max_lookahead);
    const Pose2 aim = target(at_, lookahead);
    double dx = aim.x - rear.x, dz = aim.z - rear.z;
    double ahead = dx * rear.fx() + dz * rear.fz();
    double right = dx * rear.fz() - dz * rear.fx();
    if (run.dir < 0) {
        ahead = -ahead;
        right = -right;
    }
    const double dist = std::max(0.5, std::hypot(ahead, right));
    const double alpha = std::atan2(right, ahead);
    double steer = std::atan(2 * truck_.wheelbase * std::sin(alpha) / dist);
    if (run.dir < 0) steer = -steer;
    // Pursuit alone cuts corners by about the look-ahead: the planned steer
    // of the stretch just ahead leads it.
    const double planned = path_[std::min(run.last, at_ + 4)].steer;
    steer = 0.75 * steer + 0.5 * planned;
    const bool backing = truck_.trailer && run.dir < 0;
    if (backing) steer = backing_steer(rear, trailer_heading);
    cmd.steer = static_cast<float>(std::clamp(steer / steer_limit_, -1.0, 1.0));

    // Speed: ease down to the end of the run.
    const double top = backing       ? tuning_.trailer_reverse_speed
                       : run.dir > 0 ? tuning_.forward_speed
                                     : tuning_.reverse_speed;
    const double wanted =
        std::min(top, std::sqrt(2 * tuning_.braking * std::max(0.0, to_end)) + 0.15);
    const double missing = wanted - moving;
    if (moving < -0.15) {
        cmd.hand_brake = true;  // rolling the wrong way: stop first
        integral_ = 0;
    } else if (missing < -0.35) {
        cmd.hand_brake = true;
    } else {
        integral_ = std::clamp(integral_ + missing * dt, -1.0, 2.0);
        const double pedal = std::clamp(tuning_.gain * missing + 0.4 * integral_, 0.0, 1.0);
        cmd.throttle = static_cast<float>(run.dir * pedal);
    }
    return cmd;
}

}  // namespace hp::autopilot
