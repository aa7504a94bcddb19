#include "platform/vehicles/register_vehicle_types.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_vehicle_types(TypeRegistry& r) {
    (void)r;
}

}  // namespace hp
