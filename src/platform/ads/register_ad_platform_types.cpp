#include "platform/ads/register_ad_platform_types.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

// The stand-in puts no components in scenes: the game reaches it through the
// Ads service, and scripts through the runner's `ads` commands.
void register_ad_platform_types(TypeRegistry& r) {
    (void)r;
}

}  // namespace hp
