#pragma once

#include "menus/effect_motion_base.hpp"

namespace hp {

// Bound to the event at the end of a fly-out animation: plays the default
// clip of the animation on `animatedObject`, and removes the handler's own
// object 2 seconds of game time later, whatever happens to `animatedObject`
// (or to the handler) in between.
class FlyOutEndHandler : public EffectMotionBase {
  public:
    static constexpr double kRemoveAfterSeconds = 2;

    Ref<GameObject> animatedObject;

    void FlyOutEnded();

    static void reflect(TypeBuilder<FlyOutEndHandler>& t);
};

}  // namespace hp
