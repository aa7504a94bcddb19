#pragma once

namespace hp {

class TypeRegistry;

// The rewarded-video controllers, banner, interstitial and daily gift.
void register_ads_types(TypeRegistry& registry);

}  // namespace hp
