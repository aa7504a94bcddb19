#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;

// The turn-signal sound, started and stopped from the on-screen controls.
class sinyal : public Behaviour {
  public:
    Ref<AudioSource> ses;

    // 1 plays the sound from its beginning; any other value stops it.
    void CurrentScene(std::int32_t buttonnumber);

    static void reflect(TypeBuilder<sinyal>& t);
};

}  // namespace hp
