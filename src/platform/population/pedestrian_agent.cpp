/*
 * Walks a pedestrian along its lane, one physics step at a time. A step first makes sure the agent
 * has a place on the line, then finds how far it may go before a red crossing, picks the gait from
 * that, moves the arc length and writes the resulting pose. The junction and red light flags are
 * only read here. Without a usable line the step ends before anything changes.
 */
#include "platform/population/pedestrian_agent.hpp"

#include <algorithm>
#include <limits>

#include "platform/population/move_path.hpp"
#include "platform/population/path_line.hpp"
#include "platform/population/stop_zone_signals.hpp"
#include "platform/population/walk_path.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {
constexpr float kEpsilon = 1e-4f;
constexpr float kFar = std::numeric_limits<float>::max();
// Squared metres: an agent found this far from where it put itself was moved.
constexpr float kMoved = 1e-6f;

// Walks `step` metres along the line; an open lane is walked back from its ends.
void advance(MovePath& path, const PathLine& line, float step) {
    float s = path.distance + (path.reverse ? -step : step);
    if (line.loop()) {
        s = line.wrap(s);
    } else if (s > line.length()) {
        // On a lane of length 10, a step to 10.5 turns back to 9.5. The lower bound catches a step
        // longer than the whole way back.
        s = std::max(0.0f, 2 * line.length() - s);
        path.reverse = true;
    } else if (s < 0) {
        s = std::min(line.length(), -s);
        path.reverse = false;
    }
    path.distance = s;
}
}  // namespace

float PedestrianAgent::room_before_red(const PathLine& line, float distance, int dir,
                                       float step) const {
    float room = kFar;
    // Already on a crossing: it goes on, whatever the lights say.
    if (insideJunction) return room;
    // The window opens just short of stopGap, so an agent already waiting there still sees its
    // crossing despite rounding. It closes at what this step can reach: with a gap of 0.8 and a
    // crossing 0.83 ahead, the room is 0.03.
    line.for_each_ahead(distance, dir, stopGap - kEpsilon, stopGap + step + kEpsilon,
                        [&](const ZoneCrossing& c, float d) {
                            const StopZoneSignals* zone = c.live();
                            if (zone && !zone->PeopleMoveState())
                                room = std::min(room, std::max(0.0f, d - stopGap));
                        });
    return room;
}

void PedestrianAgent::choose_gait(bool held) {
    if (held) {
        // The gait is stored only on the step that stops the agent; storing it on each held step
        // would overwrite it with Idle.
        if (animationState != AnimationState::Idle) {
            rememberedState = animationState;
            animationState = AnimationState::Idle;
        }
    } else if (animationState == AnimationState::Idle) {
        animationState =
            rememberedState == AnimationState::Idle ? AnimationState::Walk : rememberedState;
    }
    // Caught on the crossing by a red light: hurry.
    if (insideJunction && redLight && animationState == AnimationState::Walk)
        animationState = AnimationState::Run;
}

float PedestrianAgent::gait_speed() const {
    switch (animationState) {
        case AnimationState::Walk:
            return walkSpeed;
        case AnimationState::Run:
            return runSpeed;
        case AnimationState::Idle:
            break;
    }
    return 0;
}

void PedestrianAgent::fixed_update() {
    MovePath* path = movePath.get();
    const PathLine* line = path ? path->line() : nullptr;
    if (!line || !line->valid()) return;
    lane = path->lane;
    if (!path->placed || !pose_.untouched(transform(), last_position_)) {
        const Vec3 at = transform().position();
        // The pose also counts as touched when only a parent changed, so the position decides:
        // within a millimetre the agent keeps its arc length, beyond that it is projected afresh.
        if (path->placed && (at - last_position_).length_sq() > kMoved) path->placed = false;
        if (!path->placed) {
            path->distance = line->project(at);
            path->placed = true;
            // Runs at each new placement, so the same walker can be added more than once.
            path->walkPath->add_walker(*this);
        }
    }
    const int dir = path->reverse ? -1 : 1;
    const float dt = delta_time();
    // The gait is not chosen until the room is known, so the reach allows for the faster one.
    const float reach = std::max(walkSpeed, runSpeed) * dt;
    const float room = room_before_red(*line, path->distance, dir, reach);
    choose_gait(room <= kEpsilon);
    speed = room <= kEpsilon ? 0.0f : gait_speed();
    // Capping the step by the room ends it at the waiting point; the next step then finds no room
    // and turns the agent idle.
    advance(*path, *line, std::min(speed * dt, room));

    const LinePose pose = line->pose_at(path->distance, path->reverse, segment_);
    last_position_ = pose.position;
    pose_.write(transform(), pose.position, pose.rotation);
}

void PedestrianAgent::reflect(TypeBuilder<PedestrianAgent>& t) {
    t.field("insideJunction", &PedestrianAgent::insideJunction)
        .field("redLight", &PedestrianAgent::redLight)
        .field("speed", &PedestrianAgent::speed)
        .field("animationState", &PedestrianAgent::animationState)
        .field("rememberedState", &PedestrianAgent::rememberedState)
        .field("lane", &PedestrianAgent::lane)
        .field("movePath", &PedestrianAgent::movePath)
        .field("walkSpeed", &PedestrianAgent::walkSpeed)
        .field("runSpeed", &PedestrianAgent::runSpeed)
        .field("stopGap", &PedestrianAgent::stopGap)
        .field("lastPosition", &PedestrianAgent::last_position_);
}

}  // namespace hp
