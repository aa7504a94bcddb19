/*
 * Keeps a route's world-space line and its vehicles, and answers who drives ahead and whether the
 * start is free. The line is built on the first request and then cached, so later changes to the
 * points or the transform do not reach it. Both queries first remove references to vehicles that
 * are gone, which lets them dereference the rest.
 */
#include "platform/population/traffic_route.hpp"

#include <algorithm>
#include <limits>

#include "platform/population/route_vehicle.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

const PathLine& TrafficRoute::line() const {
    if (!built_) {
        std::vector<Vec3> world;
        world.reserve(points.size());
        for (Vec3 p : points) world.push_back(transform().transform_point(p));
        line_ = PathLine(std::move(world), loop);
        line_.find_crossings(engine());
        built_ = true;
    }
    return line_;
}

void TrafficRoute::add_vehicle(RouteVehicle& vehicle) {
    // Adding a vehicle twice has no effect.
    if (std::find(vehicles.begin(), vehicles.end(), &vehicle) == vehicles.end())
        vehicles.emplace_back(vehicle);
}

const RouteVehicle* TrafficRoute::leader_of(const RouteVehicle& vehicle, float& centre_gap) {
    std::erase_if(vehicles, [](const Ref<RouteVehicle>& v) { return !v; });
    const PathLine& l = line();
    const RouteVehicle* leader = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<RouteVehicle>& r : vehicles) {
        const RouteVehicle* other = r.get();
        if (other == &vehicle || !other->placed) continue;
        float gap = other->distance - vehicle.distance;
        if (l.loop()) {
            // The leader may be past the loop's seam: on a 100 m loop, 5 - 95 = -90 stands for 10
            // m ahead.
            gap = l.wrap(gap);
            if (gap <= 0) continue;  // side by side on a loop: neither leads
        } else if (gap <= 0) {
            continue;
        }
        if (gap < best) {
            best = gap;
            leader = other;
        }
    }
    // Without a leader this is the largest float, so callers must look at the returned pointer
    // before using the gap as a distance.
    centre_gap = best;
    return leader;
}

bool TrafficRoute::start_clear(const RouteVehicle& vehicle, float room) {
    std::erase_if(vehicles, [](const Ref<RouteVehicle>& v) { return !v; });
    // Unplaced vehicles do not block the start, nor does one exactly `room` metres along.
    return std::none_of(vehicles.begin(), vehicles.end(), [&](const Ref<RouteVehicle>& r) {
        return r.get() != &vehicle && r->placed && r->distance < room;
    });
}

void TrafficRoute::reflect(TypeBuilder<TrafficRoute>& t) {
    t.field("points", &TrafficRoute::points)
        .field("loop", &TrafficRoute::loop)
        .field("turn", &TrafficRoute::turn)
        .field("vehicles", &TrafficRoute::vehicles);
    t.property<float>(
        "length", [](const TrafficRoute& r) { return r.line().length(); }, nullptr);
}

}  // namespace hp
