#pragma once

#include <cstddef>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/population/agent_pose.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class PathLine;
class StopZoneSignals;
struct ZoneCrossing;
class TrafficRoute;

// An AI vehicle of the population that drives a traffic route at every
// physics step, moving its object (which carries a kinematic body, so that
// trigger volumes see it). It slows down and stops `stopGap` metres before a
// stop zone whose light forbids its route's movement, unless it is already
// inside the junction, and waits there while pedestrians are on the zone's
// crossing. A vehicle too close to stop when the light changes goes on, and
// one that can still stop comfortably does so while the zone flickers. It
// keeps `followGap` metres behind the vehicle ahead on its route. Moved by
// someone else (a script placing it), it takes up its route where it stands.
//
// The traffic lights mark it while it is inside a junction or a stop zone;
// the vehicle reads the flag when it decides whether a light applies to it.
class RouteVehicle : public Behaviour {
  public:
    bool insideJunction = false;
    Ref<TrafficRoute> route;
    // Settings: metres, metres per second and metres per second squared.
    float maxSpeed = 8;
    float acceleration = 2.5f;
    float braking = 4;
    float length = 4;
    float stopGap = 1;
    float followGap = 2;
    float lookAhead = 40;
    // Run time: current speed, arc length of the centre along the route, and
    // whether a stop zone holds the vehicle now.
    float speed = 0;
    float distance = 0;
    bool placed = false;
    bool waiting = false;

    void fixed_update() override;

    static void reflect(TypeBuilder<RouteVehicle>& t);

  private:
    // The highest speed at which the vehicle can still stop within `room`.
    float stopping_speed(float room) const;
    // Whether the vehicle stops for the zone `gap` metres ahead of its front.
    bool stops_for(const StopZoneSignals& zone, const ZoneCrossing& crossing, float gap,
                   float dt) const;
    // Lowers `limit` and `room` for the stop zones ahead.
    void obey_zones(const PathLine& line, float& limit, float& room);
    void keep_distance(TrafficRoute& r, float& limit, float& room) const;
    void move(TrafficRoute& r, const PathLine& line, float step);

    Vec3 last_position_{};    // where the vehicle put itself at its last step
    float stopping_at_ = -1;  // the crossing it has begun to stop for, by where it begins
    AgentPose pose_;
    std::size_t segment_ = 0;  // of its route at its last step
};

}  // namespace hp
