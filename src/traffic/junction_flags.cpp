/*
 * Marks AI vehicles as inside or outside a junction; the tag decides which agent type to look for,
 * so the parent search runs only for colliders with a vehicle tag.
 */
#include "traffic/junction_flags.hpp"

#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/population/ai_car.hpp"
#include "platform/population/ai_cyclist.hpp"

namespace hp {

void set_vehicle_inside_junction(const Collider& other, bool inside) {
    const GameObject& object = other.game_object();
    if (object.compare_tag("Car")) {
        if (auto* car = object.get_component_in_parent<AICar>()) car->insideJunction = inside;
    } else if (object.compare_tag("Bcycle")) {
        if (auto* cyclist = object.get_component_in_parent<AICyclist>())
            cyclist->insideJunction = inside;
    }
}

}  // namespace hp
