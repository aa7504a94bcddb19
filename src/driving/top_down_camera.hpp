#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The view from straight above the player's truck, the truck's heading
// pointing up the screen, `ahead` metres in front of the truck's middle so
// that more of the way ahead shows than behind. The heading follows the
// truck's with `rotationDamping` (per second; 0 turns at once), so a
// wobble of the body does not spin the picture. The truck is found by its
// tag "Player".
class TopDownCamera : public Behaviour {
  public:
    Ref<Transform> target;
    float height = 24;
    float ahead = 4;
    float rotationDamping = 4;

    // The pose for a truck at `target` with heading `yaw` (degrees about the
    // vertical): above the point `ahead` metres along the heading, looking
    // straight down, the heading as the picture's up.
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    static Pose pose(Vec3 target, float yaw, float height, float ahead);

    void start() override;
    void late_update() override;

    static void reflect(TypeBuilder<TopDownCamera>& t);

  private:
    float yaw_ = 0;
    bool placed_ = false;
};

}  // namespace hp
