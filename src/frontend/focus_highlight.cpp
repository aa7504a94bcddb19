#include "frontend/focus_highlight.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_rect.hpp"

namespace hp::frontend {

void add_outline(FrameSnapshot& frame, const Rect& r, float t, Color color) {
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

void add_focus_highlight(Engine& engine, FrameSnapshot& frame) {
    const Button* focused = engine.service<Input>().menu_focus().focused();
    if (!focused || !focused->can_click()) return;
    const auto* rect = focused->game_object().get_component<RectTransform>();
    if (!rect || !rect->enabled()) return;
    add_outline(frame, screen_rect(*rect), 4 * ui_scale(engine), {1.0f, 0.82f, 0.1f, 1});
}

}  // namespace hp::frontend
