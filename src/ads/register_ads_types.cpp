/*
 * Records the advertising behaviours in the type registry, pairing each class with its direct base
 * and the name it is looked up by. Base classes go in ahead of the classes derived from them. A
 * repeat call on the same registry adds nothing.
 */
#include "ads/register_ads_types.hpp"

#include "ads/banner.hpp"
#include "ads/daily_reward_ads.hpp"
#include "ads/fuel_station.hpp"
#include "ads/gift_hours.hpp"
#include "ads/odullufinish.hpp"
#include "ads/odullupara.hpp"
#include "ads/odulsure.hpp"
#include "ads/odulsureyeni.hpp"
#include "ads/reklam_interstitial.hpp"
#include "ads/rewarded_video_controller.hpp"
#include "ads/rewardedcolor.hpp"
#include "ads/time_video_offer.hpp"
#include "ads/video_offer.hpp"
#include "ads/wheel_paint_rewards.hpp"
#include "ads/win_interstitial.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_ads_types(TypeRegistry& r) {
    // This one name stands for the whole set, so it must stay among the names added below;
    // otherwise a second call would get past the check and add every type again.
    if (r.find("RewardedVideoController")) return;
    r.add<RewardedVideoController, Behaviour>("RewardedVideoController");
    r.add<odullufinish, RewardedVideoController>("odullufinish");
    r.add<odullupara, RewardedVideoController>("odullupara");
    r.add<WheelPaintReward, RewardedVideoController>("WheelPaintReward");
    r.add<odullured, WheelPaintReward>("odullured");
    r.add<odullusari, WheelPaintReward>("odullusari");
    r.add<odulsure, RewardedVideoController>("odulsure");
    r.add<rewardedcolor, RewardedVideoController>("rewardedcolor");
    r.add<FuelStation, RewardedVideoController>("FuelStation");
    // `odulsureyeni` and `VideoOffer` also deal in rewarded videos but derive straight from
    // `Behaviour`: the base given here follows the class declaration, not the purpose.
    r.add<odulsureyeni, Behaviour>("odulsureyeni");
    r.add<VideoOffer, Behaviour>("VideoOffer");
    r.add<banner, Behaviour>("banner");
    r.add<removebanner, Behaviour>("removebanner");
    r.add<ReklamInterstitial, Behaviour>("ReklamInterstitial");
    r.add<DailyRewardads, Behaviour>("DailyRewardads");
    r.add<GiftHours, Behaviour>("GiftHours");
    r.add<TimeVideoOffer, Behaviour>("TimeVideoOffer");
    r.add<WinInterstitial, Behaviour>("WinInterstitial");
}

}  // namespace hp
