#include "platform/ads/register_ad_platform_types.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_ad_platform_types(TypeRegistry& r) {
    (void)r;
}

}  // namespace hp
