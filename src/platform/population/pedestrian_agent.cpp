#include "platform/population/pedestrian_agent.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void PedestrianAgent::reflect(TypeBuilder<PedestrianAgent>& t) {
    t.field("insideJunction", &PedestrianAgent::insideJunction)
        .field("redLight", &PedestrianAgent::redLight)
        .field("speed", &PedestrianAgent::speed)
        .field("animationState", &PedestrianAgent::animationState)
        .field("rememberedState", &PedestrianAgent::rememberedState)
        .field("lane", &PedestrianAgent::lane);
}

}  // namespace hp
