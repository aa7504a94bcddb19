#pragma once

#include "menus/effect_motion_base.hpp"
#include "platform/engine/math.hpp"

namespace hp {

// Moves its object along its own axes: `moveby` units per second of game time.
class EffectMoveBy : public EffectMotionBase {
  public:
    Vec3 moveby{};

    void update() override;

    static void reflect(TypeBuilder<EffectMoveBy>& t);
};

}  // namespace hp
