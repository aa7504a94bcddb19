/*
 * Applies the last reported scheme at frame start, announcing only actual changes.
 */
#include "platform/engine/control_scheme.hpp"

namespace hp {

void ControlScheme::frame_begin() {
    if (!pending_) return;
    Device d = *pending_;
    pending_.reset();
    if (device_ == d) return;
    device_ = d;
    changed(d);
}

}  // namespace hp
