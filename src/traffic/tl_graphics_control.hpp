#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Base of the signal heads: a red and a green lamp, each lit by making the
// second material of its renderer glow. Controllers switch the lamps; the
// head kinds announce changes of their green lamp.
class TLGraphicsControl : public Behaviour {
  public:
    // Creation step: takes the per-renderer glowing material of each lamp.
    void awake() override;

    // Green lamp on (with its glow image) or off. Head kinds add their event.
    virtual void ChangeGreen(bool greenState);
    // Red lamp on or off; turning it on works before the creation step too.
    void ChangeRed(bool redState);
    // The green lamp's glow alone, for blinking; announces nothing.
    void ChangeGreenEmission(bool enable);

    static void reflect(TypeBuilder<TLGraphicsControl>& t);
};

}  // namespace hp
