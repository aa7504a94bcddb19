#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/calls.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// An event at the end of a clip, as common engines put one on an
// animation's last key: when the `Animation` on the same object stops
// playing after it played (its clip ran out, or it was stopped), the bound
// `onEnd` calls run once, in the update of the frame that finds it so.
// A clip played again ends again and runs them again.
class AnimationEndEvent : public Behaviour {
  public:
    CallList<> onEnd;

    void update() override;

    static void reflect(TypeBuilder<AnimationEndEvent>& t);

  private:
    bool was_playing_ = false;
};

}  // namespace hp
