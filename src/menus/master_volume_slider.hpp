#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Beside a volume slider (on its object): the slider also sets the game's master
// volume (App::master_volume), which the desktop front end remembers between
// runs; each time the slider is shown it is moved, without telling its
// listeners, to the master volume in force, so the player sees what was
// chosen. The slider's own bound calls (the settings panel's music volume) are
// left as they are.
class MasterVolumeSlider : public Behaviour {
  public:
    void awake() override;
    void on_enable() override;

    static void reflect(TypeBuilder<MasterVolumeSlider>& t);
};

}  // namespace hp
