#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Escape (the device's back key) closes the pause panel as well as opening
// it. Beside a `PauseMen`, whose own frame step pauses on the key: when the
// key goes down while its panel was already open before this frame, this
// calls its `Resume`. It looks after every frame step (late), at whether the
// panel was open at the end of the previous frame, so the press that opens
// the panel never also closes it.
class PauseEscape : public Behaviour {
  public:
    void late_update() override;

    static void reflect(TypeBuilder<PauseEscape>& t);

  private:
    bool wasOpen_ = false;
};

}  // namespace hp
