/*
 * Switches between whole camera objects by activating one and hiding the others. start puts the
 * scene's main camera in slot 0, and NextCamera and SelectCamera both call HideAll before Show.
 */
#include "driving/camera_switch.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void CameraSwitch::start() {
    mainCamera = engine().find(kMainCamera);
    if (cameras.empty())
        cameras.push_back(mainCamera);
    else
        cameras[0] = mainCamera;
}

void CameraSwitch::NextCamera() {
    ++currentCamera;
    if (currentCamera >= static_cast<int>(cameras.size())) currentCamera = 0;
    HideAll();
    Show(currentCamera);
}

void CameraSwitch::SelectCamera(int id) {
    // currentCamera is not changed here, so NextCamera goes on from the index it last reached.
    HideAll();
    Show(id);
}

void CameraSwitch::HideAll() {
    for (auto& camera : cameras) show(camera, false);
}

void CameraSwitch::Show(int id) {
    if (id >= 0 && id < static_cast<int>(cameras.size()))
        show(cameras[static_cast<std::size_t>(id)], true);
}

void CameraSwitch::reflect(TypeBuilder<CameraSwitch>& t) {
    t.field("mainCamera", &CameraSwitch::mainCamera)
        .field("cameras", &CameraSwitch::cameras)
        .field("currentCamera", &CameraSwitch::currentCamera)
        .op("NextCamera", &CameraSwitch::NextCamera)
        .op("SelectCamera", &CameraSwitch::SelectCamera);
}

}  // namespace hp
