/*
 * Sends the attach message only when the entering collider's object also has a baglama.
 */
#include "level/baglama.hpp"

#include "level/hitch_message.hpp"
#include "platform/engine/collider.hpp"

namespace hp {

void baglama::on_trigger_enter(Collider& other) {
    if (other.game_object().get_component<baglama>()) send_attach_trailer(game_object(), other);
}

}  // namespace hp
