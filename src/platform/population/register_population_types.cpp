/*
 * Adds the population's component types to a registry, each with its base. RouteVehicle goes in
 * ahead of the two types that name it as theirs.
 */
#include "platform/population/register_population_types.hpp"

#include "platform/population/ai_car.hpp"
#include "platform/population/ai_cyclist.hpp"
#include "platform/population/move_path.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/route_vehicle.hpp"
#include "platform/population/spawn_point.hpp"
#include "platform/population/standing_crowd.hpp"
#include "platform/population/traffic_route.hpp"
#include "platform/population/walk_path.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_population_types(TypeRegistry& r) {
    // AICar stands for the whole set: where it is already known, the call adds nothing, so calling
    // again does no harm.
    if (r.find("AICar")) return;
    r.add<RouteVehicle, Behaviour>("RouteVehicle");
    r.add<AICar, RouteVehicle>("AICar");
    r.add<AICyclist, RouteVehicle>("AICyclist");
    r.add<TrafficRoute, Behaviour>("TrafficRoute");
    r.add<PedestrianAgent, Behaviour>("PedestrianAgent");
    r.add<MovePath, Behaviour>("MovePath");
    r.add<WalkPath, Behaviour>("WalkPath");
    r.add<SpawnPoint, Behaviour>("SpawnPoint");
    r.add<StandingCrowd, Behaviour>("StandingCrowd");
}

}  // namespace hp
