#pragma once

#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// A frame around the button the pad works on (the snapshot's focus), over
// the frame's UI; nothing while no button has the focus (no pad connected).
void add_focus_highlight(FrameSnapshot& frame);

// The four bars of a `thickness` frame just outside `r`, in `color`.
void add_outline(FrameSnapshot& frame, const Rect& r, float thickness, Color color);

}  // namespace hp::frontend
