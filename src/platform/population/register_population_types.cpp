#include "platform/population/register_population_types.hpp"

#include "platform/population/ai_car.hpp"
#include "platform/population/ai_cyclist.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_population_types(TypeRegistry& r) {
    if (r.find("AICar")) return;
    r.add<AICar, Behaviour>("AICar");
    r.add<AICyclist, Behaviour>("AICyclist");
    r.add<PedestrianAgent, Behaviour>("PedestrianAgent");
}

}  // namespace hp
