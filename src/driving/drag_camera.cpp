/*
 * Finds the garage's orbit camera by name at the end of the first frame and passes the drag switch
 * on to it.
 */
#include "driving/drag_camera.hpp"

#include "driving/camera_move.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void DragCamera::start() {
    start_sequence(FindOrbit());
}

Sequence DragCamera::FindOrbit() {
    co_await end_of_frame();
    // A camera already assigned to cm is kept, and the search is skipped.
    if (!cm)
        if (GameObject* orbit = engine().find(kOrbitCamera))
            cm = orbit->get_component<CameraMove>();
    if (!cm) set_enabled(false);
}

void DragCamera::EnableDrag(bool on) {
    // CameraMove checks canDrag before all its work, so turning it off stops zooming and following
    // too.
    if (cm) cm->canDrag = on;
}

void DragCamera::reflect(TypeBuilder<DragCamera>& t) {
    t.field("cm", &DragCamera::cm).op("EnableDrag", &DragCamera::EnableDrag);
}

}  // namespace hp
