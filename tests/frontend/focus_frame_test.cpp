// The pad's focus frame lies around the focused button and only while a pad
// works the menus; the screen density never shrinks a desktop's banner.
#include <gtest/gtest.h>

#include "content/engine_setup.hpp"
#include "frontend/focus_highlight.hpp"
#include "frontend/screen_density.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/render/take_snapshot.hpp"

namespace hp::test {
namespace {

// Runs both cases on one engine: the first snapshot is taken before any pad is connected and must
// keep its ui count, the second after one is connected and a button has the focus. The focused
// button is asserted non-null first, because its rectangle is the reference for the bars.
TEST(FocusFrame, SurroundsThePadFocusedButton) {
    auto engine = make_engine({default_content_dir(), true});
    engine->load_scene_now("giris");
    engine->frame(0.02);
    FrameSnapshot none = take_snapshot(*engine);
    const std::size_t drawn = none.ui.size();
    frontend::add_focus_highlight(none);
    EXPECT_EQ(none.ui.size(), drawn) << "no pad, no focus";
    engine->service<Input>().pad_connected(1);
    engine->frame(0.02);
    engine->frame(0.02);
    const Button* focused = engine->service<Input>().menu_focus().focused();
    ASSERT_NE(focused, nullptr);
    const Rect r = screen_rect(*focused->game_object().get_component<RectTransform>());
    FrameSnapshot frame = take_snapshot(*engine);
    const std::size_t before = frame.ui.size();
    frontend::add_focus_highlight(frame);
    // The highlight is appended behind what the snapshot already drew, so the entries from the old
    // size onwards are exactly its four bars.
    ASSERT_EQ(frame.ui.size(), before + 4);
    for (std::size_t i = before; i < frame.ui.size(); ++i) {
        const UiDraw& bar = frame.ui[i];
        // Each bar touches the button's edge from outside.
        const bool below = bar.rect.y + bar.rect.height == r.y;
        const bool above = bar.rect.y == r.y + r.height;
        const bool left = bar.rect.x + bar.rect.width == r.x;
        const bool right = bar.rect.x == r.x + r.width;
        EXPECT_TRUE(below || above || left || right);
    }
}

// The density is dpi / 160, raised to the pixel ratio when that is larger, and never under 1. So
// 96 dpi gives 0.6 and becomes 1, 220 dpi gives 1.375 and yields to the ratio 2, and 480 dpi gives
// 3 and wins over 2. A dpi of 0 leaves the ratio to decide, and with both at 0 the result is 1.
TEST(ScreenDensity, DpiOver160NeverBelowThePixelRatio) {
    struct Case {
        float dpi, ratio, density;
    };
    for (Case c : {Case{96, 1, 1}, Case{320, 1, 2}, Case{0, 2, 2}, Case{220, 2, 2}, Case{480, 2, 3},
                   Case{0, 0, 1}})
        EXPECT_FLOAT_EQ(frontend::density_for(c.dpi, c.ratio), c.density)
            << c.dpi << " " << c.ratio;
}

}  // namespace
}  // namespace hp::test
