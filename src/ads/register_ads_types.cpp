#include "ads/register_ads_types.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_ads_types(TypeRegistry& r) {
    (void)r;
}

}  // namespace hp
