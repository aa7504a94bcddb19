/*
 * Takes the transform at start and adds a small turn to it each frame.
 */
#include "menus/ground_rotate.hpp"

#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void GroundRotate::start() {
    localTransform = transform();
}

void GroundRotate::update() {
    if (!localTransform) return;
    // The turn multiplies from the left, so it follows world axes; a 0.02-second frame gives 0.1
    // degrees.
    Quat turn = Quat::axis_angle(Vec3::up(), kDegreesPerSecond * delta_time());
    localTransform->set_rotation(turn * localTransform->rotation());
}

void GroundRotate::reflect(TypeBuilder<GroundRotate>& t) {
    t.field("localTransform", &GroundRotate::localTransform);
}

}  // namespace hp
