/*
 * Appends plain coloured rectangles to the snapshot's UI list, so outlines go through the same
 * drawing as the game's own UI.
 */
#include "frontend/focus_highlight.hpp"

namespace hp::frontend {

void add_outline(FrameSnapshot& frame, const Rect& r, float t, Color color) {
    // The horizontal bars include the corners and the vertical ones don't, so no two overlap: a
    // 100 x 40 rectangle with t = 4 gets bars of 108 x 4 and 4 x 40.
    const Rect bars[] = {{r.x - t, r.y - t, r.width + 2 * t, t},
                         {r.x - t, r.y + r.height, r.width + 2 * t, t},
                         {r.x - t, r.y, t, r.height},
                         {r.x + r.width, r.y, t, r.height}};
    for (const Rect& bar : bars) {
        UiDraw d;
        d.rect = bar;
        d.color = color;
        frame.ui.push_back(d);
    }
}

void add_focus_highlight(FrameSnapshot& frame) {
    if (!frame.focusPresent) return;
    add_outline(frame, frame.focusRect, 4 * frame.uiScale, {1.0f, 0.82f, 0.1f, 1});
}

}  // namespace hp::frontend
