#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// An older camera switcher: shows one of a list of camera objects, the scene's
// "Main Camera" being the first.
class CameraSwitch : public Behaviour {
  public:
    static constexpr const char* kMainCamera = "Main Camera";

    Ref<GameObject> mainCamera;
    std::vector<Ref<GameObject>> cameras;
    int currentCamera = 0;

    void start() override;

    void NextCamera();
    void SelectCamera(int id);

    static void reflect(TypeBuilder<CameraSwitch>& t);

  private:
    void HideAll();
    void Show(int id);
};

}  // namespace hp
