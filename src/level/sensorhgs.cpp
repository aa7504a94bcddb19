/*
 * Answers a tagged collider entering the volume with a toll charge and a beep.
 */
#include "level/sensorhgs.hpp"

#include "platform/engine/audio.hpp"
#include "platform/engine/collider.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/t_money.hpp"

namespace hp {

void sensorhgs::on_trigger_enter(Collider& other) {
    if (!other.game_object().compare_tag("Player")) return;
    // The two references are independent: without a wallet the beep still plays.
    if (para) para->hgspara();
    if (ses) ses->Play();
}

void sensorhgs::reflect(TypeBuilder<sensorhgs>& t) {
    t.field("para", &sensorhgs::para).field("ses", &sensorhgs::ses);
}

}  // namespace hp
