/*
 * Takes the truck out of the physics simulation; a truck without a RigidBody is left as it is.
 */
#include "level/player_body.hpp"

#include "platform/engine/engine.hpp"
#include "platform/physics/rigid_body.hpp"

namespace hp {

void freeze_player(Engine& engine) {
    GameObject* truck = engine.find_with_tag("Player");
    if (!truck) return;
    if (auto* body = truck->get_component<RigidBody>()) body->isKinematic = true;
}

}  // namespace hp
