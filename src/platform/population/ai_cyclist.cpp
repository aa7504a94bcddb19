/*
 * Exposes the cyclist's junction flag to reflection under its own name.
 */
#include "platform/population/ai_cyclist.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void AICyclist::reflect(TypeBuilder<AICyclist>& t) {
    t.field("insideJunction", &AICyclist::insideJunction);
}

}  // namespace hp
