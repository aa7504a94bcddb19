#include "app/lib/autopilot/planner.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_map>

#include "app/lib/autopilot/collision_map.hpp"
#include "app/lib/autopilot/dubins.hpp"
#include "app/lib/autopilot/trailer_steering.hpp"

namespace hp::autopilot {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rear axle after `d` metres (negative: backwards) at curvature `k`.
Pose2 advance(const Pose2& p, double d, double k) {
    // Near zero curvature the arc formula below would divide by almost nothing, so the move is
    // taken as a straight line.
    if (std::fabs(k) < 1e-9) return {p.x + d * std::sin(p.h), p.z + d * std::cos(p.h), p.h};
    // The exact arc, from integrating (sin h, cos h) along the path, so the end does not depend on
    // how finely a move is cut. With h = 0, k = 0.1 and d = 15.71, h1 is about pi/2 and the axle
    // ends 10 metres along x and 10 along z.
    const double h1 = p.h + d * k;
    return {p.x + (std::cos(p.h) - std::cos(h1)) / k, p.z + (std::sin(h1) - std::sin(p.h)) / k,
            wrap(h1)};
}

// Distances from the goal over a grid of free cells: how far the truck must
// at least go round the obstacles, whatever its turning circle.
class GridDistance {
  public:
    GridDistance(const CollisionMap& map, double min_x, double min_z, double max_x, double max_z,
                 double half_width, const Pose2& goal)
        : x0_(min_x), z0_(min_z) {
        // The extra one puts a cell point on both edges: a span of 90 metres gets 91 columns.
        nx_ = static_cast<int>(std::ceil((max_x - min_x) / kCell)) + 1;
        nz_ = static_cast<int>(std::ceil((max_z - min_z) / kCell)) + 1;
        dist_.assign(static_cast<std::size_t>(nx_) * nz_, kInf);
        // A cell is free when an axis-aligned square of the given half width, centred on its
        // point, hits nothing; the truck's heading and length play no part.
        std::vector<char> free(dist_.size());
        for (int iz = 0; iz < nz_; ++iz)
            for (int ix = 0; ix < nx_; ++ix)
                free[index(ix, iz)] =
                    !map.hits({x0_ + ix * kCell, z0_ + iz * kCell, 0, half_width, half_width});
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        auto [gx, gz] = cell_of(goal.x, goal.z);
        if (gx < 0) return;
        // The goal's cell gets 0 whether or not it is free, so distances can still spread out of a
        // tight place. Cells never reached stay infinite, which the heuristic checks for.
        dist_[index(gx, gz)] = 0;
        open.push({0, static_cast<int>(index(gx, gz))});
        while (!open.empty()) {
            auto [d, i] = open.top();
            open.pop();
            // A cell is queued again whenever a shorter way to it turns up; an entry longer than
            // the recorded distance is a leftover.
            if (d > dist_[static_cast<std::size_t>(i)]) continue;
            const int ix = i % nx_, iz = i / nx_;
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int jx = ix + dx, jz = iz + dz;
                    if ((!dx && !dz) || jx < 0 || jz < 0 || jx >= nx_ || jz >= nz_) continue;
                    const std::size_t j = index(jx, jz);
                    if (!free[j]) continue;
                    const double nd = d + kCell * ((dx && dz) ? std::numbers::sqrt2 : 1.0);
                    if (nd < dist_[j]) {
                        dist_[j] = nd;
                        open.push({nd, static_cast<int>(j)});
                    }
                }
        }
    }
    double at(double x, double z) const {
        auto [ix, iz] = cell_of(x, z);
        return ix < 0 ? kInf : dist_[index(ix, iz)];
    }

  private:
    static constexpr double kCell = 1.0;
    std::size_t index(int ix, int iz) const {
        return static_cast<std::size_t>(iz) * static_cast<std::size_t>(nx_) +
               static_cast<std::size_t>(ix);
    }
    // Rounds to the nearest cell point: with x0_ = -40, x = 0.4 gives column 40, the point at 0.
    // Outside the grid both indices are -1, so callers need to test only the first.
    std::pair<int, int> cell_of(double x, double z) const {
        const int ix = static_cast<int>(std::lround((x - x0_) / kCell));
        const int iz = static_cast<int>(std::lround((z - z0_) / kCell));
        if (ix < 0 || iz < 0 || ix >= nx_ || iz >= nz_) return {-1, -1};
        return {ix, iz};
    }
    double x0_, z0_;
    int nx_ = 0, nz_ = 0;
    std::vector<double> dist_;
};

struct Node {
    Pose2 pose;
    double trailer = 0;  // trailer heading
    int dir = 1;
    double steer = 0;
    double g = 0;
    int parent = -1;
    // Backing a trailer: the fold the move holds (the steer follows the fold).
    double wanted_fold = 0;
};

// The trailer's heading after the truck's rear axle went `d` metres at
// curvature `k` from heading `h`: it turns towards the hitch's path.
double tow(const TrailerModel& t, double trailer, double h, double d, double k) {
    // A single step using the fold before the move, so callers run tow before advance changes the
    // heading, and keep d short. With the default trailer, a fold of 0.1 over one straight metre
    // turns it by sin(0.1) / 6, about 0.017 radians. The second term is the hitch swinging
    // sideways as the truck turns, because it sits behind the rear axle.
    const double fold = h - trailer;
    return wrap(trailer + d * std::sin(fold) / t.axle_behind -
                t.hitch_behind / t.axle_behind * d * k * std::cos(fold));
}

// One piece of a move: `d` metres (negative: backwards) at curvature `k`,
// or, backing a trailer, at the curvature that holds `wanted_fold`.
struct Piece {
    Pose2 pose;
    double trailer;
    double steer;
};
Piece move_piece(const TruckModel& truck, const TrailerModel* trailer, const Pose2& p, double th,
                 double d, double k, std::optional<double> wanted_fold) {
    if (trailer && wanted_fold)
        k = reversing_curvature(truck, *trailer, wrap(p.h - th), *wanted_fold);
    if (trailer) th = tow(*trailer, th, p.h, d, k);
    return {advance(p, d, k), th, std::atan(truck.wheelbase * k)};
}

// One search for a drive from `start` to `goal`: hybrid A* over the rear
// axle's pose (and, towing, the trailer's heading), with the one-move ways
// into the place tried from the poses it reaches.
class DrivePlanner {
  public:
    DrivePlanner(const TruckModel& truck, const Pose2& start, const Pose2& goal,
                 std::span<const Box2> obstacles, const PlanOptions& o, double start_trailer)
        : truck_(truck),
          trailer_(truck.trailer ? &*truck.trailer : nullptr),
          start_(start),
          goal_(goal),
          o_(o),
          start_trailer_(start_trailer),
          map_(obstacles),
          min_x_(std::min(start.x, goal.x) - kReach),
          max_x_(std::max(start.x, goal.x) + kReach),
          min_z_(std::min(start.z, goal.z) - kReach),
          max_z_(std::max(start.z, goal.z) + kReach),
          grid_(map_, min_x_, min_z_, max_x_, max_z_, truck.half_width, goal),
          shot_radius_(truck.min_radius() * 1.15),
          pre_goal_(goal.moved(trailer_ ? -3.5 * trailer_->axle_behind : 0)) {}

    std::optional<std::vector<PathPoint>> plan(std::string& why) {
        if (blocked(goal_, goal_.h)) {
            why = "the parking place is blocked (the truck does not fit with its margin)";
            return std::nullopt;
        }
        double found_run = 0;
        std::vector<PathPoint> found_shot;
        const int found = search(found_run, found_shot, why);
        if (found < 0) return std::nullopt;
        return redraw(found, found_run, found_shot);
    }

  private:
    static constexpr double kReach = 40;  // metres searched beyond the start and the goal

    bool blocked(const Pose2& p, double th) const {
        if (map_.hits(truck_.hull(p, o_.margin))) return true;
        if (!trailer_) return false;
        return std::fabs(wrap(p.h - th)) > trailer_->max_fold ||
               map_.hits(trailer_->hull(p, th, o_.margin));
    }
    double heuristic(const Pose2& p) const {
        double d = grid_.at(p.x, p.z);
        if (!std::isfinite(d)) d = std::hypot(p.x - goal_.x, p.z - goal_.z) * 3;
        return o_.heuristic_weight * std::max(d, std::hypot(p.x - goal_.x, p.z - goal_.z));
    }
    std::int64_t key(const Pose2& p) const {
        const auto ix = static_cast<std::int64_t>(std::floor((p.x - min_x_) / o_.cell));
        const auto iz = static_cast<std::int64_t>(std::floor((p.z - min_z_) / o_.cell));
        const auto ih =
            static_cast<std::int64_t>(std::floor((wrap(p.h) + kPi) / (2 * kPi) * o_.headings)) %
            o_.headings;
        return (ix * 100000 + iz) * 128 + ih;
    }
    // With a trailer, its fold counts too (in cells of about 6 degrees).
    std::int64_t node_key(const Pose2& p, double th) const {
        const std::int64_t k = key(p);
        if (!trailer_) return k;
        const auto fold = static_cast<std::int64_t>(std::floor(wrap(p.h - th) / 0.1)) + 32;
        return k * 64 + fold;
    }
    // The straight last move into the place, when the pose lies on its axis.
    std::optional<double> final_straight(const Pose2& p, double th) const {
        const double dx = p.x - goal_.x, dz = p.z - goal_.z;
        const double along = dx * goal_.fx() + dz * goal_.fz();
        const double across = dx * goal_.fz() - dz * goal_.fx();
        if (std::fabs(across) > o_.goal_lateral || std::fabs(wrap(p.h - goal_.h)) > o_.goal_heading)
            return std::nullopt;
        // A run-in of about a truck's length lets the truck settle on the axis
        // before its corners reach the place (unless it starts that close).
        if (std::fabs(along) > 30) return std::nullopt;
        if (std::fabs(along) < o_.run_in && distance(p, start_) > 0.5) return std::nullopt;
        // A trailer goes in forwards; on the straight it swings into line
        // by itself, so it may start somewhat folded if the run is long enough.
        if (trailer_ && (along > 0 || std::fabs(wrap(th - goal_.h)) > 0.8)) return std::nullopt;
        const int n = static_cast<int>(std::ceil(std::fabs(along) / 0.5));
        double towed = th;
        for (int i = 1; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            const Pose2 q{p.x + (goal_.x - p.x) * t, p.z + (goal_.z - p.z) * t,
                          p.h + wrap(goal_.h - p.h) * t};
            if (trailer_) towed = tow(*trailer_, towed, q.h, std::fabs(along) / n, 0);
            if (blocked(q, towed)) return std::nullopt;
        }
        if (trailer_ && std::fabs(wrap(towed - goal_.h)) > o_.goal_heading) return std::nullopt;
        return -along;  // signed distance to drive
    }
    // Backing a trailer into the place: from a pose in front of the place,
    // near its axis and facing about its way, the tracker's own law (the
    // trailer's axle pursuing the axis, the fold held by the steer) is driven
    // back to the place; taken when it ends on the place's axis and clear.
    std::optional<std::vector<PathPoint>> reverse_in(const Pose2& p, double th) const {
        if (!trailer_ || !o_.tow_reverse) return std::nullopt;
        const double dx = p.x - goal_.x, dz = p.z - goal_.z;
        const double along = dx * goal_.fx() + dz * goal_.fz();
        const double across = dx * goal_.fz() - dz * goal_.fx();
        if (along < 2 || along > 45 || std::fabs(across) > 6 ||
            std::fabs(wrap(p.h - goal_.h)) > 0.6 || std::fabs(wrap(p.h - th)) > 0.6)
            return std::nullopt;
        const Pose2 goal_axle = trailer_axle(*trailer_, goal_, goal_.h);
        std::vector<PathPoint> pts;
        Pose2 q = p;
        double towed = th;
        const double d = -0.1;
        const int most = static_cast<int>((along + 10) / 0.1);
        for (int i = 1; i <= most; ++i) {
            const Pose2 axle = trailer_axle(*trailer_, q, towed);
            // The aim: on the axis, the look-behind past the axle's foot on it.
            const double ax = axle.x - goal_axle.x, az = axle.z - goal_axle.z;
            const double foot = ax * goal_.fx() + az * goal_.fz() - kTrailerLookBehind;
            const double wanted = pursuit_fold(*trailer_, axle, goal_axle.x + foot * goal_.fx(),
                                               goal_axle.z + foot * goal_.fz(), kReverseWantedFold);
            const Piece next = move_piece(truck_, trailer_, q, towed, d, 0, wanted);
            q = next.pose;
            towed = next.trailer;
            if (std::fabs(wrap(q.h - towed)) > kReverseFoldLimit) return std::nullopt;
            if (i % 3 == 0 && blocked(q, towed)) return std::nullopt;
            if (i % 3 == 0) pts.push_back({q, -1, next.steer, towed});
            const double left = (q.x - goal_.x) * goal_.fx() + (q.z - goal_.z) * goal_.fz();
            if (left <= 0.3) break;
        }
        const double ex = q.x - goal_.x, ez = q.z - goal_.z;
        const double left = ex * goal_.fx() + ez * goal_.fz();
        const double off = ex * goal_.fz() - ez * goal_.fx();
        if (left > 0.3 || left < -0.2 || std::fabs(off) > o_.goal_lateral ||
            std::fabs(wrap(q.h - goal_.h)) > o_.goal_heading ||
            std::fabs(wrap(towed - goal_.h)) > o_.goal_heading || blocked(q, towed))
            return std::nullopt;
        return pts;
    }
    // Towing, the search seldom lands on the place's axis by itself: from a
    // searched pose, try the shortest forward drives on a slightly wide circle
    // to a pose on the axis, then the way in: behind the place, the straight
    // in forwards; in front of it, backing the trailer in.
    template <class Finish>
    std::optional<std::vector<PathPoint>> dubins_to(const Pose2& p, double th, const Pose2& to,
                                                    const Finish& finish) const {
        // No loops: a drive much longer than the way there is a worse plan
        // than the search will find on.
        const double longest = 1.5 * std::hypot(p.x - to.x, p.z - to.z) + 1.5 * kPi * shot_radius_;
        for (const auto& pieces : dubins_drives(p, to, shot_radius_)) {
            double length = 0;
            for (const DubinsPiece& piece : pieces) length += piece.length;
            if (length > longest) break;  // shortest first: the rest are longer
            std::vector<PathPoint> pts;
            Pose2 q = p;
            double towed = th;
            bool hit = false;
            for (const DubinsPiece& piece : pieces) {
                const double k = piece.turn / shot_radius_;
                const double steer = std::atan(truck_.wheelbase * k);
                const int n = std::max(1, static_cast<int>(std::ceil(piece.length / o_.spacing)));
                for (int j = 0; j < n && !hit; ++j) {
                    const double d = piece.length / n;
                    if (trailer_) towed = tow(*trailer_, towed, q.h, d, k);
                    q = advance(q, d, k);
                    hit = (j % 2 == 1 || j + 1 == n) && blocked(q, towed);
                    pts.push_back({q, 1, steer, towed});
                }
                if (hit) break;
            }
            if (hit) continue;
            if (auto rest = finish(q, towed)) {
                pts.insert(pts.end(), rest->begin(), rest->end());
                return pts;
            }
        }
        return std::nullopt;
    }
    std::optional<std::vector<PathPoint>> shot(const Pose2& p, double th) const {
        if (auto pts = dubins_to(
                p, th, pre_goal_,
                [&](const Pose2& q, double towed) -> std::optional<std::vector<PathPoint>> {
                    auto run = final_straight(q, towed);
                    if (run && *run >= 0) return std::vector<PathPoint>{};
                    return std::nullopt;
                }))
            return pts;
        if (!o_.tow_reverse) return std::nullopt;
        // In front of the place, on along its axis for a trailer's length and
        // more, so the trailer comes nearly in line, then back it in.
        for (const auto& [ahead, on] :
             {std::pair{1.5, 1.5}, std::pair{2.5, 1.0}, std::pair{4.0, 1.0}}) {
            const double straight = on * trailer_->axle_behind;
            auto then_back = [&](const Pose2& q0,
                                 double th0) -> std::optional<std::vector<PathPoint>> {
                std::vector<PathPoint> pts;
                Pose2 q = q0;
                double towed = th0;
                const int n = static_cast<int>(std::ceil(straight / o_.spacing));
                for (int j = 0; j < n; ++j) {
                    towed = tow(*trailer_, towed, q.h, straight / n, 0);
                    q = advance(q, straight / n, 0);
                    if (j % 2 == 1 && blocked(q, towed)) return std::nullopt;
                    pts.push_back({q, 1, 0, towed});
                }
                auto back = reverse_in(q, towed);
                if (!back) return std::nullopt;
                pts.insert(pts.end(), back->begin(), back->end());
                return pts;
            };
            if (auto pts = dubins_to(p, th, goal_.moved(ahead * trailer_->axle_behind), then_back))
                return pts;
        }
        return std::nullopt;
    }
    // The hybrid A* search: the node whose pose ends it (-1: none, with `why`
    // said), and how it ends: a straight run in, or a shot's points.
    int search(double& found_run, std::vector<PathPoint>& found_shot, std::string& why);
    // Back from node `found` to the start, each move redrawn densely, then
    // the way in.
    std::vector<PathPoint> redraw(int found, double found_run,
                                  const std::vector<PathPoint>& found_shot) const;

    const TruckModel& truck_;
    const TrailerModel* trailer_;
    Pose2 start_, goal_;
    const PlanOptions& o_;
    double start_trailer_;
    CollisionMap map_;
    double min_x_, max_x_, min_z_, max_z_;
    GridDistance grid_;
    double shot_radius_;
    Pose2 pre_goal_;
    std::vector<Node> nodes_;
};

int DrivePlanner::search(double& found_run, std::vector<PathPoint>& found_shot, std::string& why) {
    nodes_.reserve(static_cast<std::size_t>(o_.max_nodes) + 16);
    std::unordered_map<std::int64_t, double> best;
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    nodes_.push_back({start_, start_trailer_, 1, 0, 0, -1});
    open.push({heuristic(start_), 0});
    best[node_key(start_, start_trailer_)] = 0;
    const std::vector<int> directions =
        trailer_ && !o_.tow_reverse ? std::vector<int>{1} : std::vector<int>{1, -1};

    const double steers[] = {-1, -0.5, 0, 0.5, 1};
    int found = -1;
    int expanded = 0;
    while (!open.empty() && static_cast<int>(nodes_.size()) < o_.max_nodes) {
        const auto [f, i] = open.top();
        open.pop();
        const Node cur = nodes_[static_cast<std::size_t>(i)];
        if (auto run = final_straight(cur.pose, cur.trailer)) {
            found = i;
            found_run = *run;
            break;
        }
        if (trailer_ && expanded++ % 4 == 0)
            if (auto pts = shot(cur.pose, cur.trailer)) {
                found = i;
                found_shot = std::move(*pts);
                break;
            }
        if (trailer_ && expanded % 2 == 0)
            if (auto pts = reverse_in(cur.pose, cur.trailer)) {
                found = i;
                found_shot = std::move(*pts);
                break;
            }
        for (int dir : directions)
            for (double s : steers) {
                // Backing a trailer, a move holds a fold instead of a steer.
                const bool backing = trailer_ && dir < 0;
                const std::optional<double> wanted =
                    backing ? std::optional<double>(s * kReverseWantedFold) : std::nullopt;
                double steer = s * truck_.max_steer;
                const double k = std::tan(steer) / truck_.wheelbase;
                Pose2 p = cur.pose;
                double th = cur.trailer;
                bool hit = false;
                const int sub = 6;
                for (int j = 0; j < sub && !hit; ++j) {
                    const Piece next =
                        move_piece(truck_, trailer_, p, th, dir * o_.step / sub, k, wanted);
                    p = next.pose;
                    th = next.trailer;
                    if (backing) steer = next.steer;
                    hit = (j % 2 == 1 && blocked(p, th)) || p.x < min_x_ || p.x > max_x_ ||
                          p.z < min_z_ || p.z > max_z_ ||
                          (backing && std::fabs(wrap(p.h - th)) > kReverseFoldLimit);
                }
                if (hit) continue;
                double g = cur.g + o_.step * (dir < 0 ? o_.reverse_cost : 1) +
                           o_.steer_cost * std::fabs(s) +
                           o_.turn_cost * std::fabs(steer - cur.steer) / truck_.max_steer;
                if (cur.parent >= 0 && dir != cur.dir) g += o_.switch_cost;
                const auto kk = node_key(p, th);
                auto it = best.find(kk);
                if (it != best.end() && it->second <= g) continue;
                best[kk] = g;
                nodes_.push_back({p, th, dir, steer, g, i, wanted.value_or(0)});
                open.push({g + heuristic(p), static_cast<int>(nodes_.size() - 1)});
            }
    }
    if (found < 0) why = open.empty() ? "no way into the parking place" : "the search gave up";
    return found;
}

std::vector<PathPoint> DrivePlanner::redraw(int found, double found_run,
                                            const std::vector<PathPoint>& found_shot) const {
    std::vector<int> chain;
    for (int i = found; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    std::vector<PathPoint> out;
    out.push_back({start_, chain.size() > 1 ? nodes_[static_cast<std::size_t>(chain[1])].dir : 1, 0,
                   start_trailer_});
    for (std::size_t c = 1; c < chain.size(); ++c) {
        const Node& n = nodes_[static_cast<std::size_t>(chain[c])];
        const Node& from = nodes_[static_cast<std::size_t>(chain[c - 1])];
        const double k = std::tan(n.steer) / truck_.wheelbase;
        const bool backing = trailer_ && n.dir < 0;
        const std::optional<double> wanted =
            backing ? std::optional<double>(n.wanted_fold) : std::nullopt;
        // As searched (six pieces a move), so the poses end where the search's did.
        const int pieces = 6;
        Pose2 p = from.pose;
        double th = from.trailer;
        for (int j = 0; j < pieces; ++j) {
            const Piece next =
                move_piece(truck_, trailer_, p, th, n.dir * o_.step / pieces, k, wanted);
            p = next.pose;
            th = next.trailer;
            out.push_back({p, n.dir, backing ? next.steer : n.steer, th});
        }
    }
    out.insert(out.end(), found_shot.begin(), found_shot.end());
    if (!found_shot.empty()) {
        // The straight in from behind the place.
        const double dx = out.back().pose.x - goal_.x, dz = out.back().pose.z - goal_.z;
        found_run = -(dx * goal_.fx() + dz * goal_.fz());
    }
    const Pose2 last = out.back().pose;
    const double last_trailer = out.back().trailer_heading;
    // A trailer backed in ends backing, its last few centimetres included.
    const bool backed = !found_shot.empty() && found_shot.back().dir < 0;
    const int dir = backed || found_run < 0 ? -1 : 1;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(found_run) / o_.spacing)));
    for (int j = 1; j <= pieces; ++j) {
        const double t = static_cast<double>(j) / pieces;
        out.push_back({{last.x + (goal_.x - last.x) * t, last.z + (goal_.z - last.z) * t,
                        wrap(last.h + wrap(goal_.h - last.h) * t)},
                       dir,
                       0,
                       wrap(last_trailer + wrap(goal_.h - last_trailer) * t)});
    }
    return out;
    return out;
}

}  // namespace

std::optional<std::vector<PathPoint>> plan_drive(const TruckModel& truck, const Pose2& start,
                                                 const Pose2& goal, std::span<const Box2> obstacles,
                                                 const PlanOptions& o, std::string& why,
                                                 double start_trailer) {
    return DrivePlanner(truck, start, goal, obstacles, o, start_trailer).plan(why);
}

}  // namespace hp::autopilot
