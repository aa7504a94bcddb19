#pragma once

#include "platform/engine/event.hpp"
#include "traffic/tl_graphics_control.hpp"

namespace hp {

// A pedestrian signal head: red and green lamps. Announces every switch of
// its green lamp.
class ViewPeopleSemaphore : public TLGraphicsControl {
  public:
    Event<bool> OnPeopleGreenChanged;

    // Switches the green lamp, then raises OnPeopleGreenChanged(greenState).
    void ChangeGreen(bool greenState) override;

    static void reflect(TypeBuilder<ViewPeopleSemaphore>& t);
};

}  // namespace hp
