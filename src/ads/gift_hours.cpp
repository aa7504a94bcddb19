/*
 * Each frame, turns the linked gift's own remaining time into an hours label, so it agrees with
 * the countdown; without a gift the label is left alone.
 */
#include "ads/gift_hours.hpp"

#include <cmath>

#include "ads/daily_reward_ads.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

std::string GiftHours::hours_text(float remaining) {
    // Written as a negated comparison so that NaN also gives empty text.
    if (!(remaining > 0)) return {};
    // The same whole hours that the countdown drops.
    const double hours = std::floor(std::trunc(static_cast<double>(remaining)) / 3600.0);
    return std::to_string(static_cast<long long>(hours)) + " h";
}

void GiftHours::update() {
    if (!gift) return;
    set_text(hoursText, hours_text(gift->remaining_seconds()));
}

void GiftHours::reflect(TypeBuilder<GiftHours>& t) {
    t.field("gift", &GiftHours::gift).field("hoursText", &GiftHours::hoursText);
}

}  // namespace hp
