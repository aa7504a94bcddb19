/*
 * Fills in the base controller's two hooks, the ad unit and the reward, while loading, showing and
 * event handling stay in the base.
 */
#include "ads/rewardedcolor.hpp"

#include "platform/ads/ad_config.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

std::string_view rewardedcolor::unit_setting() const {
    return ad_config::kColorRewardedUnitId;
}

void rewardedcolor::OyuncuyuOdullendir(const AdReward&) {
    show(boyafree, true);
    show(boyaeski, false);
}

void rewardedcolor::reflect(TypeBuilder<rewardedcolor>& t) {
    t.field("boyafree", &rewardedcolor::boyafree).field("boyaeski", &rewardedcolor::boyaeski);
}

}  // namespace hp
