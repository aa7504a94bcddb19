#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/population/agent_pose.hpp"
#include "platform/population/animation_state.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class MovePath;
class PathLine;

// A walking pedestrian of the population. It walks the lane of its move path
// at every physics step, moving its object (which carries a kinematic body,
// so that trigger volumes see it), and waits `stopGap` metres before a stop
// zone whose pedestrian light is red, unless it is already on the crossing.
// Stop zones stamp it while it is on their crossing (insideJunction,
// redLight) and give it back its gait after it has left (rememberedState);
// caught on the crossing by a red light it runs. Moved by someone else (a
// script placing it), it takes up its lane where it stands.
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
    // Lane of the walk path the agent follows (its move path's lane).
    std::int32_t lane = 0;
    Ref<MovePath> movePath;
    // Settings: speeds of the two gaits, and how far before a crossing's
    // edge the agent waits.
    float walkSpeed = 1.4f;
    float runSpeed = 3.0f;
    float stopGap = 0.8f;

    void fixed_update() override;

    static void reflect(TypeBuilder<PedestrianAgent>& t);

  private:
    // How far the agent may walk before a red crossing: 0 while it waits at
    // one, a large number when none is near.
    float room_before_red(const PathLine& line, float distance, int dir, float step) const;
    void choose_gait(bool held);
    float gait_speed() const;

    Vec3 last_position_{};  // where the agent put itself at its last step
    AgentPose pose_;
    std::size_t segment_ = 0;  // of its lane at its last step
};

}  // namespace hp
