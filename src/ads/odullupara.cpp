/*
 * Passes the reward for a watched video on to the linked wallet; with none linked, nothing is
 * paid.
 */
#include "ads/odullupara.hpp"

#include "platform/reflect/type_registry.hpp"
#include "state/t_money.hpp"

namespace hp {

void odullupara::OyuncuyuOdullendir(const AdReward&) {
    if (parasistem) parasistem->bir();
}

void odullupara::reflect(TypeBuilder<odullupara>& t) {
    t.field("parasistem", &odullupara::parasistem);
}

}  // namespace hp
