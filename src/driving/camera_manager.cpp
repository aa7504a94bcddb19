/*
 * Looks up cameras by object name and switches between them by index. start runs FindCameras,
 * which fills Cams and enables the camera at CameraID; afterwards NextCam and ActivateCam change
 * the view, both by disabling every camera before enabling one.
 */
#include "driving/camera_manager.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void CameraManager::start() {
    start_sequence(FindCameras());
}

Sequence CameraManager::FindCameras() {
    co_await next_frame();
    // Grows the list but does not shrink it: entries beyond the names keep the cameras they were
    // given.
    if (Cams.size() < camerasName.size()) Cams.resize(camerasName.size());
    for (std::size_t i = 0; i < camerasName.size(); ++i) {
        GameObject* holder = engine().find(camerasName[i]);
        Cams[i] = holder ? holder->get_component<Camera>() : nullptr;
        if (!Cams[i])
            log().write("CameraManager on " + game_object().path() + ": no camera named \"" +
                        camerasName[i] + "\"");
    }
    DisableAll();
    Enable(CameraID);
}

void CameraManager::NextCam() {
    if (!canChangeCamera) return;
    ++CameraID;
    // With three cameras, index 2 steps to 3 and wraps to 0.
    if (CameraID >= static_cast<int>(Cams.size())) CameraID = 0;
    DisableAll();
    Enable(CameraID);
}

void CameraManager::ActivateCam(int id) {
    // Works even while canChangeCamera is false, and leaves CameraID as it was, so NextCam counts
    // on from the earlier index.
    DisableAll();
    Enable(id);
}

void CameraManager::DisableAll() {
    for (auto& cam : Cams)
        if (cam) cam->set_enabled(false);
}

void CameraManager::Enable(int id) {
    // An index outside the list enables nothing, which also covers an empty list.
    if (id < 0 || id >= static_cast<int>(Cams.size())) return;
    if (auto& cam = Cams[static_cast<std::size_t>(id)]) cam->set_enabled(true);
}

void CameraManager::reflect(TypeBuilder<CameraManager>& t) {
    t.field("Cams", &CameraManager::Cams)
        .field("camerasName", &CameraManager::camerasName)
        .field("canChangeCamera", &CameraManager::canChangeCamera)
        .field("CameraID", &CameraManager::CameraID)
        .op("NextCam", &CameraManager::NextCam)
        .op("ActivateCam", &CameraManager::ActivateCam);
}

}  // namespace hp
