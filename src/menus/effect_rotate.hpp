#pragma once

#include "menus/effect_motion_base.hpp"
#include "platform/engine/math.hpp"

namespace hp {

// Spins its object about its own axes: `rotation` degrees per second of game
// time, as Euler angles.
class EffectRotate : public EffectMotionBase {
  public:
    Vec3 rotation{};

    void update() override;

    static void reflect(TypeBuilder<EffectRotate>& t);
};

}  // namespace hp
