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
    if (std::fabs(k) < 1e-9) return {p.x + d * std::sin(p.h), p.z + d * std::cos(p.h), p.h};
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
        nx_ = static_cast<int>(std::ceil((max_x - min_x) / kCell)) + 1;
        nz_ = static_cast<int>(std::ceil((max_z - min_z) / kCell)) + 1;
        dist_.assign(static_cast<std::size_t>(nx_) * nz_, kInf);
        std::vector<char> free(dist_.size());
        for (int iz = 0; iz < nz_; ++iz)
            for (int ix = 0; ix < nx_; ++ix)
                free[index(ix, iz)] =
                    !map.hits({x0_ + ix * kCell, z0_ + iz * kCell, 0, half_width, half_width});
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        auto [gx, gz] = cell_of(goal.x, goal.z);
        if (gx < 0) return;
        dist_[index(gx, gz)] = 0;
        open.push({0, static_cast<int>(index(gx, gz))});
        while (!open.empty()) {
            auto [d, i] = open.top();
            open.pop();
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

}  // namespace

std::optional<std::vector<PathPoint>> plan_drive(const TruckModel& truck, const Pose2& start,
                                                 const Pose2& goal, std::span<const Box2> obstacles,
                                                 const PlanOptions& o, std::string& why,
                                                 double start_trailer) {
    const CollisionMap map(obstacles);
    const TrailerModel* trailer = truck.trailer ? &*truck.trailer : nullptr;
    auto blocked = [&](const Pose2& p, double th) {
        if (map.hits(truck.hull(p, o.margin))) return true;
        if (!trailer) return false;
        return std::fabs(wrap(p.h - th)) > trailer->max_fold ||
               map.hits(trailer->hull(p, th, o.margin));
    };
    if (blocked(goal, goal.h)) {
        why = "the parking place is blocked (the truck does not fit with its margin)";
        return std::nullopt;
    }
    const double reach = 40;
    const double min_x = std::min(start.x, goal.x) - reach,
                 max_x = std::max(start.x, goal.x) + reach;
    const double min_z = std::min(start.z, goal.z) - reach,
                 max_z = std::max(start.z, goal.z) + reach;
    const GridDistance grid(map, min_x, min_z, max_x, max_z, truck.half_width, goal);

    auto heuristic = [&](const Pose2& p) {
        double d = grid.at(p.x, p.z);
        if (!std::isfinite(d)) d = std::hypot(p.x - goal.x, p.z - goal.z) * 3;
        return o.heuristic_weight * std::max(d, std::hypot(p.x - goal.x, p.z - goal.z));
    };
    auto key = [&](const Pose2& p) {
        const auto ix = static_cast<std::int64_t>(std::floor((p.x - min_x) / o.cell));
        const auto iz = static_cast<std::int64_t>(std::floor((p.z - min_z) / o.cell));
        const auto ih =
            static_cast<std::int64_t>(std::floor((wrap(p.h) + kPi) / (2 * kPi) * o.headings)) %
            o.headings;
        return (ix * 100000 + iz) * 128 + ih;
    };
    // With a trailer, its fold counts too (in cells of about 6 degrees).
    auto node_key = [&](const Pose2& p, double th) {
        const std::int64_t k = key(p);
        if (!trailer) return k;
        const auto fold = static_cast<std::int64_t>(std::floor(wrap(p.h - th) / 0.1)) + 32;
        return k * 64 + fold;
    };
    // The straight last move into the place, when the pose lies on its axis.
    auto final_straight = [&](const Pose2& p, double th) -> std::optional<double> {
        const double dx = p.x - goal.x, dz = p.z - goal.z;
        const double along = dx * goal.fx() + dz * goal.fz();
        const double across = dx * goal.fz() - dz * goal.fx();
        if (std::fabs(across) > o.goal_lateral || std::fabs(wrap(p.h - goal.h)) > o.goal_heading)
            return std::nullopt;
        // A run-in of about a truck's length lets the truck settle on the axis
        // before its corners reach the place (unless it starts that close).
        if (std::fabs(along) > 30) return std::nullopt;
        if (std::fabs(along) < o.run_in && distance(p, start) > 0.5) return std::nullopt;
        // A trailer goes in forwards; on the straight it swings into line
        // by itself, so it may start somewhat folded if the run is long enough.
        if (trailer && (along > 0 || std::fabs(wrap(th - goal.h)) > 0.8)) return std::nullopt;
        const int n = static_cast<int>(std::ceil(std::fabs(along) / 0.5));
        double towed = th;
        for (int i = 1; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            const Pose2 q{p.x + (goal.x - p.x) * t, p.z + (goal.z - p.z) * t,
                          p.h + wrap(goal.h - p.h) * t};
            if (trailer) towed = tow(*trailer, towed, q.h, std::fabs(along) / n, 0);
            if (blocked(q, towed)) return std::nullopt;
        }
        if (trailer && std::fabs(wrap(towed - goal.h)) > o.goal_heading) return std::nullopt;
        return -along;  // signed distance to drive
    };

    // Backing a trailer into the place: from a pose in front of the place,
    // near its axis and facing about its way, the tracker's own law (the
    // trailer's axle pursuing the axis, the fold held by the steer) is driven
    // back to the place; taken when it ends on the place's axis and clear.
    auto reverse_in = [&](const Pose2& p, double th) -> std::optional<std::vector<PathPoint>> {
        if (!trailer || !o.tow_reverse) return std::nullopt;
        const double dx = p.x - goal.x, dz = p.z - goal.z;
        const double along = dx * goal.fx() + dz * goal.fz();
        const double across = dx * goal.fz() - dz * goal.fx();
        if (along < 2 || along > 45 || std::fabs(across) > 6 ||
            std::fabs(wrap(p.h - goal.h)) > 0.6 || std::fabs(wrap(p.h - th)) > 0.6)
            return std::nullopt;
        const Pose2 goal_axle = trailer_axle(*trailer, goal, goal.h);
        std::vector<PathPoint> pts;
        Pose2 q = p;
        double towed = th;
        const double d = -0.1;
        const int most = static_cast<int>((along + 10) / 0.1);
        for (int i = 1; i <= most; ++i) {
            const Pose2 axle = trailer_axle(*trailer, q, towed);
            // The aim: on the axis, the look-behind past the axle's foot on it.
            const double ax = axle.x - goal_axle.x, az = axle.z - goal_axle.z;
            const double foot = ax * goal.fx() + az * goal.fz() - kTrailerLookBehind;
            const double wanted = pursuit_fold(*trailer, axle, goal_axle.x + foot * goal.fx(),
                                               goal_axle.z + foot * goal.fz(), kReverseWantedFold);
            const Piece next = move_piece(truck, trailer, q, towed, d, 0, wanted);
            q = next.pose;
            towed = next.trailer;
            if (std::fabs(wrap(q.h - towed)) > kReverseFoldLimit) return std::nullopt;
            if (i % 3 == 0 && blocked(q, towed)) return std::nullopt;
            if (i % 3 == 0) pts.push_back({q, -1, next.steer, towed});
            const double left = (q.x - goal.x) * goal.fx() + (q.z - goal.z) * goal.fz();
            if (left <= 0.3) break;
        }
        const double ex = q.x - goal.x, ez = q.z - goal.z;
        const double left = ex * goal.fx() + ez * goal.fz();
        const double off = ex * goal.fz() - ez * goal.fx();
        if (left > 0.3 || left < -0.2 || std::fabs(off) > o.goal_lateral ||
            std::fabs(wrap(q.h - goal.h)) > o.goal_heading ||
            std::fabs(wrap(towed - goal.h)) > o.goal_heading || blocked(q, towed))
            return std::nullopt;
        return pts;
    };

    // Towing, the search seldom lands on the place's axis by itself: from a
    // searched pose, try the shortest forward drives on a slightly wide circle
    // to a pose on the axis, then the way in: behind the place, the straight
    // in forwards; in front of it, backing the trailer in.
    const double shot_radius = truck.min_radius() * 1.15;
    auto dubins_to = [&](const Pose2& p, double th, const Pose2& to,
                         const auto& finish) -> std::optional<std::vector<PathPoint>> {
        // No loops: a drive much longer than the way there is a worse plan
        // than the search will find on.
        const double longest = 1.5 * std::hypot(p.x - to.x, p.z - to.z) + 1.5 * kPi * shot_radius;
        for (const auto& pieces : dubins_drives(p, to, shot_radius)) {
            double length = 0;
            for (const DubinsPiece& piece : pieces) length += piece.length;
            if (length > longest) break;  // shortest first: the rest are longer
            std::vector<PathPoint> pts;
            Pose2 q = p;
            double towed = th;
            bool hit = false;
            for (const DubinsPiece& piece : pieces) {
                const double k = piece.turn / shot_radius;
                const double steer = std::atan(truck.wheelbase * k);
                const int n = std::max(1, static_cast<int>(std::ceil(piece.length / o.spacing)));
                for (int j = 0; j < n && !hit; ++j) {
                    const double d = piece.length / n;
                    if (trailer) towed = tow(*trailer, towed, q.h, d, k);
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
    };
    const Pose2 pre_goal = goal.moved(trailer ? -3.5 * trailer->axle_behind : 0);
    auto shot = [&](const Pose2& p, double th) -> std::optional<std::vector<PathPoint>> {
        if (auto pts = dubins_to(
                p, th, pre_goal,
                [&](const Pose2& q, double towed) -> std::optional<std::vector<PathPoint>> {
                    auto run = final_straight(q, towed);
                    if (run && *run >= 0) return std::vector<PathPoint>{};
                    return std::nullopt;
                }))
            return pts;
        if (!o.tow_reverse) return std::nullopt;
        // In front of the place, on along its axis for a trailer's length and
        // more, so the trailer comes nearly in line, then back it in.
        for (const auto& [ahead, on] :
             {std::pair{1.5, 1.5}, std::pair{2.5, 1.0}, std::pair{4.0, 1.0}}) {
            const double straight = on * trailer->axle_behind;
            auto then_back = [&](const Pose2& q0,
                                 double th0) -> std::optional<std::vector<PathPoint>> {
                std::vector<PathPoint> pts;
                Pose2 q = q0;
                double towed = th0;
                const int n = static_cast<int>(std::ceil(straight / o.spacing));
                for (int j = 0; j < n; ++j) {
                    towed = tow(*trailer, towed, q.h, straight / n, 0);
                    q = advance(q, straight / n, 0);
                    if (j % 2 == 1 && blocked(q, towed)) return std::nullopt;
                    pts.push_back({q, 1, 0, towed});
                }
                auto back = reverse_in(q, towed);
                if (!back) return std::nullopt;
                pts.insert(pts.end(), back->begin(), back->end());
                return pts;
            };
            if (auto pts = dubins_to(p, th, goal.moved(ahead * trailer->axle_behind), then_back))
                return pts;
        }
        return std::nullopt;
    };

    std::vector<Node> nodes;
    nodes.reserve(static_cast<std::size_t>(o.max_nodes) + 16);
    std::unordered_map<std::int64_t, double> best;
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    nodes.push_back({start, start_trailer, 1, 0, 0, -1});
    open.push({heuristic(start), 0});
    best[node_key(start, start_trailer)] = 0;
    const std::vector<int> directions =
        trailer && !o.tow_reverse ? std::vector<int>{1} : std::vector<int>{1, -1};

    const double steers[] = {-1, -0.5, 0, 0.5, 1};
    int found = -1;
    double found_run = 0;
    std::vector<PathPoint> found_shot;
    int expanded = 0;
    while (!open.empty() && static_cast<int>(nodes.size()) < o.max_nodes) {
        const auto [f, i] = open.top();
        open.pop();
        const Node cur = nodes[static_cast<std::size_t>(i)];
        if (auto run = final_straight(cur.pose, cur.trailer)) {
            found = i;
            found_run = *run;
            break;
        }
        if (trailer && expanded++ % 4 == 0)
            if (auto pts = shot(cur.pose, cur.trailer)) {
                found = i;
                found_shot = std::move(*pts);
                break;
            }
        if (trailer && expanded % 2 == 0)
            if (auto pts = reverse_in(cur.pose, cur.trailer)) {
                found = i;
                found_shot = std::move(*pts);
                break;
            }
        for (int dir : directions)
            for (double s : steers) {
                // Backing a trailer, a move holds a fold instead of a steer.
                const bool backing = trailer && dir < 0;
                const std::optional<double> wanted =
                    backing ? std::optional<double>(s * kReverseWantedFold) : std::nullopt;
                double steer = s * truck.max_steer;
                const double k = std::tan(steer) / truck.wheelbase;
                Pose2 p = cur.pose;
                double th = cur.trailer;
                bool hit = false;
                const int sub = 6;
                for (int j = 0; j < sub && !hit; ++j) {
                    const Piece next =
                        move_piece(truck, trailer, p, th, dir * o.step / sub, k, wanted);
                    p = next.pose;
                    th = next.trailer;
                    if (backing) steer = next.steer;
                    hit = (j % 2 == 1 && blocked(p, th)) || p.x < min_x || p.x > max_x ||
                          p.z < min_z || p.z > max_z ||
                          (backing && std::fabs(wrap(p.h - th)) > kReverseFoldLimit);
                }
                if (hit) continue;
                double g = cur.g + o.step * (dir < 0 ? o.reverse_cost : 1) +
                           o.steer_cost * std::fabs(s) +
                           o.turn_cost * std::fabs(steer - cur.steer) / truck.max_steer;
                if (cur.parent >= 0 && dir != cur.dir) g += o.switch_cost;
                const auto kk = node_key(p, th);
                auto it = best.find(kk);
                if (it != best.end() && it->second <= g) continue;
                best[kk] = g;
                nodes.push_back({p, th, dir, steer, g, i, wanted.value_or(0)});
                open.push({g + heuristic(p), static_cast<int>(nodes.size() - 1)});
            }
    }
    if (found < 0) {
        why = open.empty() ? "no way into the parking place" : "the search gave up";
        return std::nullopt;
    }

    // Back from the last move to the start, then each move redrawn densely.
    std::vector<int> chain;
    for (int i = found; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    std::vector<PathPoint> out;
    out.push_back({start, chain.size() > 1 ? nodes[static_cast<std::size_t>(chain[1])].dir : 1, 0,
                   start_trailer});
    for (std::size_t c = 1; c < chain.size(); ++c) {
        const Node& n = nodes[static_cast<std::size_t>(chain[c])];
        const Node& from = nodes[static_cast<std::size_t>(chain[c - 1])];
        const double k = std::tan(n.steer) / truck.wheelbase;
        const bool backing = trailer && n.dir < 0;
        const std::optional<double> wanted =
            backing ? std::optional<double>(n.wanted_fold) : std::nullopt;
        // As searched (six pieces a move), so the poses end where the search's did.
        const int pieces = 6;
        Pose2 p = from.pose;
        double th = from.trailer;
        for (int j = 0; j < pieces; ++j) {
            const Piece next =
                move_piece(truck, trailer, p, th, n.dir * o.step / pieces, k, wanted);
            p = next.pose;
            th = next.trailer;
            out.push_back({p, n.dir, backing ? next.steer : n.steer, th});
        }
    }
    out.insert(out.end(), found_shot.begin(), found_shot.end());
    if (!found_shot.empty()) {
        // The straight in from behind the place.
        const double dx = out.back().pose.x - goal.x, dz = out.back().pose.z - goal.z;
        found_run = -(dx * goal.fx() + dz * goal.fz());
    }
    const Pose2 last = out.back().pose;
    const double last_trailer = out.back().trailer_heading;
    // A trailer backed in ends backing, its last few centimetres included.
    const bool backed = !found_shot.empty() && found_shot.back().dir < 0;
    const int dir = backed || found_run < 0 ? -1 : 1;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(found_run) / o.spacing)));
    for (int j = 1; j <= pieces; ++j) {
        const double t = static_cast<double>(j) / pieces;
        out.push_back({{last.x + (goal.x - last.x) * t, last.z + (goal.z - last.z) * t,
                        wrap(last.h + wrap(goal.h - last.h) * t)},
                       dir,
                       0,
                       wrap(last_trailer + wrap(goal.h - last_trailer) * t)});
    }
    return out;
}

}  // namespace hp::autopilot
