/*
 * Exposes the car's junction flag to reflection under its own name.
 */
#include "platform/population/ai_car.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void AICar::reflect(TypeBuilder<AICar>& t) {
    t.field("insideJunction", &AICar::insideJunction);
}

}  // namespace hp
