/*
 * Reacts to the truck entering and leaving a trigger by switching the CameraManager's camera and
 * its lock. start() hides the markers and looks up the manager, replacing any set beforehand.
 * Without a manager, entering still shows the markers and removes the help arrow, while leaving
 * does nothing.
 */
#include "driving/trailer_camera.hpp"

#include "driving/camera_manager.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

bool is_player(const Collider& c) {
    return c.game_object().compare_tag("Player");
}

}  // namespace

void TrailerCamera::start() {
    show(checkPoints, false);
    manager = engine().find_object_of_type<CameraManager>();
}

void TrailerCamera::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    if (manager) {
        manager->ActivateCam(cameraIndex);
        manager->canChangeCamera = false;
    }
    show(checkPoints, true);
    if (helpArrow) engine().destroy(*helpArrow);
}

// Goes back to camera 0, not to the one in use before entry, and leaves checkPoints showing.
void TrailerCamera::on_trigger_exit(Collider& other) {
    if (!is_player(other) || !manager) return;
    manager->ActivateCam(0);
    manager->canChangeCamera = true;
}

void TrailerCamera::reflect(TypeBuilder<TrailerCamera>& t) {
    t.field("manager", &TrailerCamera::manager)
        .field("cameraIndex", &TrailerCamera::cameraIndex)
        .field("helpArrow", &TrailerCamera::helpArrow)
        .field("checkPoints", &TrailerCamera::checkPoints);
}

}  // namespace hp
