#pragma once

// src/ads holds the game's advertising behaviours: the rewarded-video
// controllers, the shop's and garage's offers, the banner, the interstitial and
// the daily gift. They ask the advertising stand-in in src/platform/ads
// (platform/ads/ads.hpp) for every load and show.

namespace hp {

class TypeRegistry;

// The rewarded-video controllers, banner, interstitial and daily gift.
void register_ads_types(TypeRegistry& registry);

}  // namespace hp
