#include "garage/register_garage_types.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_garage_types(TypeRegistry& r) {
    (void)r;
}

}  // namespace hp
