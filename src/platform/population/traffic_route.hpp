#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/population/path_line.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class RouteVehicle;

// A waypoint route that AI cars and cyclists drive, in the route's own
// coordinates. `turn` says which movement the route makes through the
// junctions it crosses: vehicles on a turning route obey the turn arrow
// (ArrowMoveState), the others the straight-on green (ForwardMoveState). A
// vehicle reaching the end of an open route starts again at its first point
// once that is clear; a loop goes round.
class TrafficRoute : public Behaviour {
  public:
    std::vector<Vec3> points;
    bool loop = false;
    bool turn = false;

    // The route in world space with its stop-zone crossings, built on first use.
    const PathLine& line() const;

    // The vehicles on this route, for keeping distance.
    void add_vehicle(RouteVehicle& vehicle);
    // The nearest vehicle ahead of `vehicle` on the route and the arc length
    // between their centres; null when there is none.
    const RouteVehicle* leader_of(const RouteVehicle& vehicle, float& centre_gap);
    // No vehicle other than `vehicle` has its centre within `room` of the start.
    bool start_clear(const RouteVehicle& vehicle, float room);

    static void reflect(TypeBuilder<TrafficRoute>& t);

  private:
    std::vector<Ref<RouteVehicle>> vehicles;
    mutable PathLine line_;
    mutable bool built_ = false;
};

}  // namespace hp
