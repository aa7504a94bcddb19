/*
 * Turns a list of points into a line measured by arc length and records where it runs through stop
 * zone boxes. The constructor works out each segment's start, direction and two rotations once;
 * queries by arc length then wrap the value, find the segment and interpolate within it.
 * Projection goes the other way, from a point to an arc length. Crossings are empty until
 * find_crossings has run, and they are stored intervals, so a zone that moves later needs another
 * run.
 */
#include "platform/population/path_line.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/population/stop_zone_signals.hpp"

namespace hp {

namespace {

// The part [t0, t1] of the segment a-b (0 at a, 1 at b) inside the box of
// half extents `half` centred on the origin; false when it misses.
bool clip_to_box(Vec3 a, Vec3 b, Vec3 half, float& t0, float& t1) {
    t0 = 0;
    t1 = 1;
    const float from[3] = {a.x, a.y, a.z};
    const float delta[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const float extent[3] = {half.x, half.y, half.z};
    // Each axis narrows [t0, t1] to the part between its two faces. From x = -2 to x = 2 with a
    // half extent of 1, the part is 0.25 to 0.75.
    for (int k = 0; k < 3; ++k) {
        // Along this axis the segment hardly moves, so dividing by delta would blow up; it is
        // between the two faces for its whole length or misses.
        if (std::fabs(delta[k]) < 1e-9f) {
            if (std::fabs(from[k]) > extent[k]) return false;
            continue;
        }
        float u0 = (-extent[k] - from[k]) / delta[k];
        float u1 = (extent[k] - from[k]) / delta[k];
        // A segment running towards the negative side meets the positive face first.
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
        if (t0 > t1) return false;
    }
    return true;
}

// Hands back the component as well as the signals: the crossing keeps a Ref to the component,
// which is how it later tells whether the signals pointer may still be used.
StopZoneSignals* signals_on(const GameObject& o, Component*& component) {
    for (const auto& c : o.components()) {
        if (c->removed()) continue;
        if (auto* s = dynamic_cast<StopZoneSignals*>(c.get())) {
            component = c.get();
            return s;
        }
    }
    return nullptr;
}

constexpr float kJoin = 1e-3f;  // metres: pieces this close are one crossing

}  // namespace

PathLine::PathLine(std::vector<Vec3> points, bool loop) : points_(std::move(points)), loop_(loop) {
    const std::size_t n = points_.size();
    // Four points make three segments on an open line and four on a loop. Fewer than two points
    // make none, which leaves the length 0 and the line invalid.
    const std::size_t segments = n < 2 ? 0 : (loop_ ? n : n - 1);
    starts_.reserve(segments + 1);
    float s = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        starts_.push_back(s);
        s += (points_[(i + 1) % n] - points_[i]).length();
    }
    starts_.push_back(s);
    length_ = segments ? s : 0;
    directions_.reserve(segments);
    segments_.reserve(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        // A zero-length segment takes the direction of the next one that has length.
        Vec3 dir = Vec3::forward();
        // The search wraps round, so a zero-length segment at the end takes its direction from the
        // start of the line. If no segment has length, forward stays.
        for (std::size_t k = 0, j = i; k < segments; ++k, j = (j + 1) % segments) {
            const Vec3 d = points_[(j + 1) % n] - points_[j];
            if (d.length_sq() > 1e-12f) {
                dir = d.normalized();
                break;
            }
        }
        directions_.push_back(dir);
        segments_.push_back({starts_[i], starts_[i + 1], points_[i],
                             points_[(i + 1) % n] - points_[i], Quat::look_rotation(dir),
                             Quat::look_rotation(dir * -1.0f)});
    }
}

float PathLine::positive_mod(float v) const {
    if (length_ <= 0) return v;
    // fmod keeps the sign of v: on a length of 10, -3 stays -3 and becomes 7 below.
    float r = std::fmod(v, length_);
    return r < 0 ? r + length_ : r;
}

float PathLine::wrap(float s) const {
    if (loop_) return positive_mod(s);
    return std::clamp(s, 0.0f, length_);
}

std::size_t PathLine::segment_of(float s) const {
    // starts_ holds every segment's start and then the total.
    auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, s);
    // The total is left out of the search, so s equal to the length still gives the last segment.
    // Among equal starts the last one wins: with starts 0, 4, 4 and s = 4 this gives segment 2,
    // past the empty one.
    std::size_t i = static_cast<std::size_t>(it - starts_.begin());
    return i == 0 ? 0 : i - 1;
}

std::size_t PathLine::segment_of(float s, std::size_t& hint) const {
    // The segment is the last one starting at or before s (as the search finds it).
    const std::size_t last = segments_.size() - 1;
    // Needs at least one segment, or the subtraction above wraps round. The index is checked
    // before it is used, so a hint left from a longer line only costs a search.
    const auto holds = [&](std::size_t i) {
        return i <= last && segments_[i].start <= s && (i == last || s < segments_[i].end);
    };
    // An agent moving forwards mostly stays in its segment or enters the next; one walking back
    // into the previous segment goes through the full search.
    if (!holds(hint)) hint = holds(hint + 1) ? hint + 1 : segment_of(s);
    return hint;
}

Vec3 PathLine::point_on(std::size_t i, float s) const {
    const Segment& g = segments_[i];
    const float len = g.end - g.start;
    // An empty segment would divide by zero below.
    if (len <= 0) return g.from;
    return g.from + g.delta * ((s - g.start) / len);
}

Vec3 PathLine::point_at(float s) const {
    if (!valid()) return points_.empty() ? Vec3{} : points_.front();
    s = wrap(s);
    return point_on(segment_of(s), s);
}

Vec3 PathLine::direction_at(float s) const {
    if (!valid()) return Vec3::forward();
    return directions_[segment_of(wrap(s))];
}

LinePose PathLine::pose_at(float s, bool backwards, std::size_t& segment) const {
    if (!valid())
        return {point_at(s), Quat::look_rotation(direction_at(s) * (backwards ? -1.0f : 1.0f))};
    s = wrap(s);
    const std::size_t i = segment_of(s, segment);
    return {point_on(i, s), backwards ? segments_[i].back : segments_[i].along};
}

float PathLine::project(Vec3 p) const {
    float best = std::numeric_limits<float>::max();
    float best_s = 0;
    const std::size_t segments = starts_.size() - 1;
    for (std::size_t i = 0; i < segments && valid(); ++i) {
        const Vec3 a = points_[i];
        const Vec3 d = points_[(i + 1) % points_.size()] - a;
        const float len_sq = d.length_sq();
        // Clamping keeps the foot of the perpendicular on the segment. For a segment from x = 0 to
        // x = 10 and a point at x = 3, t is 0.3 and the arc length 3 past its start.
        const float t = len_sq > 0 ? std::clamp(dot(p - a, d) / len_sq, 0.0f, 1.0f) : 0.0f;
        const float dist = (a + d * t - p).length_sq();
        if (dist < best) {
            best = dist;
            best_s = starts_[i] + t * (starts_[i + 1] - starts_[i]);
        }
    }
    return best_s;
}

void PathLine::find_crossings(Engine& engine) {
    crossings_.clear();
    const std::size_t segments = valid() ? starts_.size() - 1 : 0;
    for (GameObject* o : engine.find_all_with_tag("PeopleSemaphore")) {
        Component* component = nullptr;
        const StopZoneSignals* signals = signals_on(*o, component);
        const auto* box = o->get_component<BoxCollider>();
        if (!signals || !box) continue;
        const Transform& t = o->transform();
        const Vec3 half = box->size * 0.5f;
        const std::size_t first = crossings_.size();
        for (std::size_t i = 0; i < segments; ++i) {
            // In the zone's own space the box is aligned with the axes, whatever the zone's
            // rotation. Fractions along the segment are the same there, so t0 and t1 can scale the
            // world length.
            const Vec3 a = t.inverse_transform_point(points_[i]) - box->center;
            const Vec3 b =
                t.inverse_transform_point(points_[(i + 1) % points_.size()]) - box->center;
            float t0 = 0, t1 = 0;
            if (!clip_to_box(a, b, half, t0, t1)) continue;
            const float len = starts_[i + 1] - starts_[i];
            const float enter = starts_[i] + t0 * len;
            const float exit = starts_[i] + t1 * len;
            // Joins pieces that meet at a corner of the line, so an agent on the crossing does not
            // find a second near edge ahead. Checking against first keeps pieces of different
            // zones apart.
            if (crossings_.size() > first && crossings_.back().exit >= enter - kJoin)
                crossings_.back().exit = exit;
            else
                crossings_.push_back({Ref<Component>(component), signals, enter, exit});
        }
        // On a loop, a crossing over the seam is one crossing.
        if (loop_ && crossings_.size() > first + 1 && crossings_[first].enter <= kJoin &&
            crossings_.back().exit >= length_ - kJoin) {
            // On a loop of length 20, pieces 0 to 2 and 18 to 20 become one from 18 to 22.
            crossings_.back().exit = length_ + crossings_[first].exit;
            crossings_.erase(crossings_.begin() + static_cast<std::ptrdiff_t>(first));
        }
    }
    // Sorting waits until all zones are done, because the joining above relies on each zone's
    // pieces lying together at the end.
    std::sort(crossings_.begin(), crossings_.end(),
              [](const ZoneCrossing& a, const ZoneCrossing& b) { return a.enter < b.enter; });
}

}  // namespace hp
