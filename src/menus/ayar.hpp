#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;

// The settings panel: the music volume of two players, the graphics quality
// and erasing every saved key. The volume is not saved: it starts at 1 each
// time the panel is created.
class ayar : public Behaviour {
  public:
    Ref<AudioSource> muzik;
    Ref<AudioSource> muzik2;
    float musicvolume = 1;

    // Both music players take the volume every frame, so a volume set on
    // them by anything else lasts one frame at most.
    void update() override;

    // The volume slider's value, kept within the engine's volume range 0..1.
    void setvolume(float vol);
    void yuksek();
    void med();
    void low();
    // Erases every key of the save store (no flush follows).
    void erase_save();

    static void reflect(TypeBuilder<ayar>& t);
};

}  // namespace hp
