#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

class Engine;
class StopZoneSignals;

// Where a line runs through the volume of a stop zone, by arc length. On a
// loop a crossing over the seam ends past the line's length.
struct ZoneCrossing {
    Ref<Component> zone;                       // reads null once the zone is gone
    const StopZoneSignals* signals = nullptr;  // valid while `zone` is
    float enter = 0;
    float exit = 0;

    const StopZoneSignals* live() const { return zone ? signals : nullptr; }
};

// A place on a line and the rotation facing along it (or back along it).
struct LinePose {
    Vec3 position;
    Quat rotation;
};

// A polyline in world space that agents follow by arc length: a lane of a
// walk path or a traffic route. Open lines clamp at their ends, loops wrap
// (the last point joins the first).
class PathLine {
  public:
    PathLine() = default;
    PathLine(std::vector<Vec3> points, bool loop);

    // At least one segment of some length.
    bool valid() const { return length_ > 0; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    // Into [0, length) on a loop, into [0, length] on an open line.
    float wrap(float s) const;
    Vec3 point_at(float s) const;
    // Unit direction of travel (towards growing arc length) at s.
    Vec3 direction_at(float s) const;
    // Arc length of the point of the line nearest to p.
    float project(Vec3 p) const;
    // point_at(s) and Quat::look_rotation of direction_at(s) (reversed when
    // `backwards`), the same values, for an agent stepping along the line:
    // `segment` is where it was last time and where the search starts; the
    // rotations of every segment are worked out once, with the line.
    LinePose pose_at(float s, bool backwards, std::size_t& segment) const;

    // Finds where the line runs through the volumes (BoxCollider) of the
    // objects tagged "PeopleSemaphore" that exist now.
    void find_crossings(Engine& engine);
    const std::vector<ZoneCrossing>& crossings() const { return crossings_; }

    // Calls fn(crossing, distance) for every crossing whose near side, seen
    // from s travelling in `dir` (+1 or -1), lies between min_ahead and
    // max_ahead metres ahead.
    template <class Fn>
    void for_each_ahead(float s, int dir, float min_ahead, float max_ahead, Fn&& fn) const {
        for (const ZoneCrossing& c : crossings_) {
            float d = dir > 0 ? c.enter - s : s - c.exit;
            if (loop_) d = min_ahead + positive_mod(d - min_ahead);
            if (d >= min_ahead && d <= max_ahead) fn(c, d);
        }
    }

  private:
    float positive_mod(float v) const;
    // What stepping along segment i reads, in one cache line.
    struct alignas(64) Segment {
        float start = 0, end = 0;  // arc lengths
        Vec3 from, delta;          // its first point, and its last point minus that
        Quat along, back;          // rotations facing along the line and back
    };

    std::size_t segment_of(float s) const;
    // segment_of(s), trying `hint` and the segment after it first.
    std::size_t segment_of(float s, std::size_t& hint) const;
    Vec3 point_on(std::size_t segment, float s) const;

    std::vector<Vec3> points_;
    std::vector<float> starts_;  // arc length at the start of each segment, then the total
    std::vector<Segment> segments_;
    // Per segment: the direction of travel (that of the next segment with
    // length where it has none).
    std::vector<Vec3> directions_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<ZoneCrossing> crossings_;
};

}  // namespace hp
