/*
 * Applies focus reports at the start of a frame; only the latest counts, so a loss and return
 * between two frames do nothing.
 */
#include "platform/engine/window_focus.hpp"

#include "platform/engine/engine.hpp"

namespace hp {

void WindowFocus::frame_begin() {
    if (!pending_) return;
    const bool focused = *pending_;
    pending_.reset();
    if (focused == focused_) return;
    focused_ = focused;
    if (focused)
        regain();
    else
        lose();
}

void WindowFocus::lose() {
    engine_.log().write("window focus lost");
    lost();
    // Read after `lost` is told: a clock its listeners stopped is not recorded, so regain() leaves
    // it stopped.
    if (engine_.time_scale() > 0) {
        stopped_scale_ = engine_.time_scale();
        engine_.set_time_scale(0);
    }
}

void WindowFocus::regain() {
    engine_.log().write("window focus back");
    // Restored only when nobody changed the time scale meanwhile.
    if (stopped_scale_ && engine_.time_scale() == 0) engine_.set_time_scale(*stopped_scale_);
    stopped_scale_.reset();
    regained();
}

}  // namespace hp
