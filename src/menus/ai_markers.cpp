/*
 * Registers the brake zone's speed so that reflection can reach it.
 */
#include "menus/ai_markers.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void AIBrakeZone::reflect(TypeBuilder<AIBrakeZone>& t) {
    t.field("targetSpeed", &AIBrakeZone::targetSpeed);
}

}  // namespace hp
