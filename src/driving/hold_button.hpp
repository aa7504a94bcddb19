#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/calls.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// An on-screen button that keeps acting while a finger holds it: its bound
// `onHold` calls run every frame from the press to the release (the
// steering buttons call InputSystem.Steer this way).
class HoldButton : public Behaviour {
  public:
    CallList<> onHold;
    bool held = false;

    void start() override;
    void update() override;
    void on_disable() override { held = false; }

    static void reflect(TypeBuilder<HoldButton>& t);
};

}  // namespace hp
