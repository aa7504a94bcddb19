#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/population/animation_state.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// A walking pedestrian of the population. Stop zones stamp it while it is on
// their crossing (insideJunction, redLight) and give it back its gait after it
// has left (rememberedState).
class PedestrianAgent : public Behaviour {
  public:
    bool insideJunction = false;
    // Crossing is not allowed where the agent stands.
    bool redLight = false;
    // Current walking speed, metres per second.
    float speed = 0;
    AnimationState animationState = AnimationState::Idle;
    // The gait to return to after a stop.
    AnimationState rememberedState = AnimationState::Walk;
    // Lane of the walk path the agent follows.
    std::int32_t lane = 0;

    static void reflect(TypeBuilder<PedestrianAgent>& t);
};

}  // namespace hp
