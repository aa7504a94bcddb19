#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Camera;
class CameraMove;

// Lets an orbit camera (`orbit`) take drags only while its view (`view`)
// shows: a truck's orbit view is one camera of the switcher's cycle, and
// without this a drag on the steering wheel in another view would turn it
// unseen. Each update sets `orbit.canDrag` to whether `view` is enabled, so
// the orbit stands still while hidden and takes up its place round the truck
// in the frame it shows again.
class OrbitWhileShown : public Behaviour {
  public:
    Ref<CameraMove> orbit;
    Ref<Camera> view;

    void update() override;

    static void reflect(TypeBuilder<OrbitWhileShown>& t);
};

}  // namespace hp
