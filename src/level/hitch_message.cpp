/*
 * Tells a trailer which vehicle has arrived, by a message to the top object of its hierarchy.
 */
#include "level/hitch_message.hpp"

#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp {

void send_attach_trailer(GameObject& self, const Collider& arriving) {
    auto* vehicle = arriving.game_object().get_component_in_parent<VehicleController>();
    if (!vehicle) return;
    // Climbs until an object has no parent; a `self` without a parent is its own root.
    GameObject* root = &self;
    while (GameObject* up = root->parent()) root = up;
    send_message(*root, "AttachTrailer", Value{Ref<GameObject>(vehicle->game_object())});
}

}  // namespace hp
