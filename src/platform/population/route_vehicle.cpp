/*
 * Drives a vehicle along its route, one physics step at a time. Stop zones and the vehicle in
 * front each lower two shared values, a speed limit and the room left to drive; the speed then
 * follows the limit, and the step is capped by the room. The crossing being stopped for is carried
 * from step to step, so a stop once begun is not dropped just because the line has come close.
 */
#include "platform/population/route_vehicle.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/population/path_line.hpp"
#include "platform/population/stop_zone_signals.hpp"
#include "platform/population/traffic_route.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {
constexpr float kEpsilon = 1e-4f;
constexpr float kFar = std::numeric_limits<float>::max();
// A vehicle that would need more than this many times its braking to stop
// before a line goes on.
constexpr float kHardBraking = 2;
// Squared metres: a vehicle found this far from where it put itself was moved.
constexpr float kMoved = 1e-6f;
}  // namespace

float RouteVehicle::stopping_speed(float room) const {
    // From v * v = 2 * braking * room: with braking 3 and 6 metres of room, 6 metres per second.
    // Negative room counts as none.
    return std::sqrt(2 * std::max(braking, kEpsilon) * std::max(room, 0.0f));
}

bool RouteVehicle::stops_for(const StopZoneSignals& zone, const ZoneCrossing& crossing, float gap,
                             float dt) const {
    // Being inside the junction overrides the light, but not people on the crosswalk, which are
    // tested separately below. The route has been checked by fixed_update before this runs.
    const bool light_ok =
        insideJunction || (route->turn ? zone.ArrowMoveState() : zone.ForwardMoveState());
    const bool held = !light_ok || zone.PassersbiesOnCrosswalk() != 0;
    const bool flicker = !insideJunction && zone.IsFlickering();
    if (!held && !flicker) return false;
    // Once it has begun to stop for a crossing it keeps stopping for it.
    if (crossing.enter == stopping_at_) return true;
    // Too close to stop (with twice the braking when held, with the plain
    // braking for a flicker): it goes on. The step about to be driven counts
    // as room.
    const float hard = std::max(braking, kEpsilon) * (held ? kHardBraking : 1.0f);
    // Held at speed 10 with braking 3 and a step of 0.02 seconds, the test is 100 <= 12 * (gap +
    // 0.2): a gap of 8.2 metres stops the vehicle, one of 8 lets it go on.
    return speed * speed <= 2 * hard * (gap + speed * dt) + kEpsilon;
}

void RouteVehicle::obey_zones(const PathLine& line, float& limit, float& room) {
    const float dt = delta_time();
    // The arc length is that of the vehicle's centre; zones are measured from its front. Once the
    // front is nearer than stopGap to a crossing, that crossing no longer holds it.
    const float front = distance + length * 0.5f;
    float nearest = kFar;
    float stopping_at = -1;
    line.for_each_ahead(front, 1, stopGap - kEpsilon, lookAhead,
                        [&](const ZoneCrossing& c, float d) {
                            const StopZoneSignals* zone = c.live();
                            const float gap = std::max(0.0f, d - stopGap);
                            if (!zone || !stops_for(*zone, c, gap, dt)) return;
                            room = std::min(room, gap);
                            limit = std::min(limit, stopping_speed(gap));
                            waiting = true;
                            if (gap < nearest) {
                                nearest = gap;
                                stopping_at = c.enter;
                            }
                        });
    // Set only after the loop, since stops_for reads the previous step's value during it. The
    // value is a copy of a crossing's enter, so the exact comparison there works, and -1 matches
    // none because arc lengths start at 0.
    stopping_at_ = stopping_at;
}

void RouteVehicle::keep_distance(TrafficRoute& r, float& limit, float& room) const {
    float centre_gap = 0;
    const RouteVehicle* leader = r.leader_of(*this, centre_gap);
    if (!leader) return;
    // Centres 10 metres apart, lengths 4 and 1.8 and a followGap of 2 leave 5.1. A negative result
    // leaves no room, which stops the vehicle.
    const float gap = centre_gap - (length + leader->length) * 0.5f - followGap;
    room = std::min(room, std::max(gap, 0.0f));
    const float v = leader->speed;
    // The speed from which this vehicle can still stop behind a leader braking equally hard: with
    // the leader at 4, braking 3 and a gap of 1.5, the root of 16 + 9, which is 5.
    limit = std::min(limit, std::sqrt(v * v + stopping_speed(gap) * stopping_speed(gap)));
}

void RouteVehicle::move(TrafficRoute& r, const PathLine& line, float step) {
    float s = distance + step;
    if (line.loop()) {
        s = line.wrap(s);
    } else if (s >= line.length()) {
        // At the end: back to the first point once it is clear.
        if (r.start_clear(*this, length + followGap)) {
            s = 0;
        } else {
            // Waits at the end and asks again each step; a step of 0 still reaches the length, so
            // the branch is entered again.
            s = line.length();
            speed = 0;
        }
    }
    distance = s;
    const LinePose pose = line.pose_at(s, false, segment_);
    last_position_ = pose.position;
    pose_.write(transform(), pose.position, pose.rotation);
}

void RouteVehicle::fixed_update() {
    TrafficRoute* r = route.get();
    if (!r) return;
    const PathLine& line = r->line();
    if (!line.valid()) return;
    if (!placed || !pose_.untouched(transform(), last_position_)) {
        const Vec3 at = transform().position();
        if (placed && (at - last_position_).length_sq() > kMoved) placed = false;
        if (!placed) {
            // A stop begun at the old place must not carry over to the new one.
            stopping_at_ = -1;
            distance = line.project(at);
            placed = true;
            r->add_vehicle(*this);
        }
    }
    const float dt = delta_time();
    float limit = maxSpeed;
    float room = kFar;
    waiting = false;
    obey_zones(line, limit, room);
    keep_distance(*r, limit, room);
    // Speeding up is gradual, but a lower limit applies at once. Braking still looks smooth
    // because the limit shrinks with the gap as the vehicle nears the line.
    speed = speed < limit ? std::min(speed + acceleration * dt, limit) : limit;
    if (room <= kEpsilon) speed = 0;
    // The limit alone could let a long step run past the stopping point; the room cuts it short.
    move(*r, line, std::min(speed * dt, room));
}

void RouteVehicle::reflect(TypeBuilder<RouteVehicle>& t) {
    t.field("insideJunction", &RouteVehicle::insideJunction)
        .field("route", &RouteVehicle::route)
        .field("maxSpeed", &RouteVehicle::maxSpeed)
        .field("acceleration", &RouteVehicle::acceleration)
        .field("braking", &RouteVehicle::braking)
        .field("length", &RouteVehicle::length)
        .field("stopGap", &RouteVehicle::stopGap)
        .field("followGap", &RouteVehicle::followGap)
        .field("lookAhead", &RouteVehicle::lookAhead)
        .field("speed", &RouteVehicle::speed)
        .field("distance", &RouteVehicle::distance)
        .field("placed", &RouteVehicle::placed)
        .field("waiting", &RouteVehicle::waiting)
        .field("lastPosition", &RouteVehicle::last_position_)
        .field("stoppingAt", &RouteVehicle::stopping_at_);
}

}  // namespace hp
