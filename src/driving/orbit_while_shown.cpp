/*
 * Passes a view camera's enabled state to an orbit camera as its permission to be dragged.
 */
#include "driving/orbit_while_shown.hpp"

#include "driving/camera_move.hpp"
#include "platform/engine/render.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void OrbitWhileShown::update() {
    // An unset view counts as hidden, so canDrag becomes false.
    if (orbit) orbit->canDrag = view && view->enabled();
}

void OrbitWhileShown::reflect(TypeBuilder<OrbitWhileShown>& t) {
    t.field("orbit", &OrbitWhileShown::orbit).field("view", &OrbitWhileShown::view);
}

}  // namespace hp
