#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;

// The indicator lamps of a truck, blinking in step with its turn-signal
// sound: while `ses` plays, every lamp shows for the first half of each
// `period` seconds of the sound's own play time and is hidden for the second
// half; while it is stopped (or unset) every lamp is hidden. The sound is
// what the signal controls start and stop, so the lamps keep no state of
// their own.
class SignalLamps : public Behaviour {
  public:
    Ref<AudioSource> ses;
    std::vector<Ref<GameObject>> lamps;
    float period = 0.8f;

    void update() override;

    // Whether the lamps show now.
    bool lit() const;

    static void reflect(TypeBuilder<SignalLamps>& t);
};

}  // namespace hp
