#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Camera;

// Keeps exactly one of the truck's cameras enabled. The cameras are found by
// the names of their objects one frame after start.
class CameraManager : public Behaviour {
  public:
    std::vector<Ref<Camera>> Cams;
    std::vector<std::string> camerasName;
    bool canChangeCamera = false;
    int CameraID = 0;

    void start() override;

    // The next camera, wrapping to the first; nothing while changes are locked.
    void NextCam();
    // Disables every camera, then enables camera id.
    void ActivateCam(int id);

    static void reflect(TypeBuilder<CameraManager>& t);

  private:
    Sequence FindCameras();
    void DisableAll();
    void Enable(int id);
};

}  // namespace hp
