#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
class Collider;
class T_Money;

// The electronic toll: every entering collider whose own object is tagged
// "Player" is charged the toll through the wallet (nothing when the balance
// is short), and the beep plays either way.
class sensorhgs : public Behaviour {
  public:
    Ref<T_Money> para;
    Ref<AudioSource> ses;

    void on_trigger_enter(Collider& other) override;

    static void reflect(TypeBuilder<sensorhgs>& t);
};

}  // namespace hp
