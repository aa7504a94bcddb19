#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class CameraManager;

// A trigger volume that, while the truck is inside, forces one camera of the
// camera switcher, locks camera changes and shows the checkpoint markers.
class TrailerCamera : public Behaviour {
  public:
    Ref<CameraManager> manager;
    int cameraIndex = 0;
    Ref<GameObject> helpArrow;
    Ref<GameObject> checkPoints;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    static void reflect(TypeBuilder<TrailerCamera>& t);
};

}  // namespace hp
