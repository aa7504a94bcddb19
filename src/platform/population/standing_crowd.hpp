#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Animator;

// Animates a standing figure of a crowd: every `changeTime` seconds it picks
// one of `idleVariants` idle poses at random and hands it to the figure's
// animator as the integer parameter "Idle".
class StandingCrowd : public Behaviour {
  public:
    std::int32_t idleVariants = 3;
    float changeTime = 6;
    // Run time: the pose shown and the time left until the next pick.
    std::int32_t currentIdle = 0;
    float untilChange = 0;

    void awake() override;
    void update() override;

    static void reflect(TypeBuilder<StandingCrowd>& t);

  private:
    void pick();

    Ref<Animator> animator;
};

}  // namespace hp
