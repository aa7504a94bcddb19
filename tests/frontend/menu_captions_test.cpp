// Every caption of the main menu's buttons fits its button, clear of the button's border,
// laid out with the window's font: on a 4:3 screen, at the reference size and on a wide
// phone, with every panel of the scene shown and every level open.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/engine_setup.hpp"
#include "frontend/font_atlas.hpp"
#include "frontend/text_layout.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

// The path of an object from the scene root, for the messages.
std::string path_of(const GameObject& o) {
    std::string p = o.name();
    // Each parent's name goes in front, so the root ends up first and the walk stops at the object
    // without a parent: a Confirm box under Settings reads "Canvas/Settings/Box/Confirm".
    for (const GameObject* g = o.parent(); g; g = g->parent()) p = g->name() + "/" + p;
    return p;
}

// The search starts at the object itself, so its own RectTransform wins over an ancestor's; null
// means that nothing up to the root has one.
const RectTransform* layout_of(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* rt = p->get_component<RectTransform>()) return rt;
    return nullptr;
}

// Appends to `out` without clearing it. An inactive child is skipped with its whole branch, but
// whether `o` itself is active is left to the caller.
void texts_under(const GameObject& o, std::vector<const Text*>& out) {
    for (const Text* t : o.get_components<Text>())
        if (t->enabled() && !t->text.empty()) out.push_back(t);
    for (const Transform* c : o.transform().children())
        if (c->game_object().active_in_hierarchy()) texts_under(c->game_object(), out);
}

// The parameter is the screen's width and height in pixels.
class MenuCaptions : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override {
        const auto file = frontend::default_font_file();
        // The skip returns from SetUp and keeps the test body from running, so `font_` and
        // `engine_` are not used while still null.
        if (file.empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
        font_ = std::make_unique<frontend::FontAtlas>(file);
        engine_ = make_engine({default_content_dir(), true});
        App& app = engine_->service<App>();
        app.set_config("devMode", "true");
        app.set_screen_size(GetParam().first, GetParam().second);
        SaveStore& store = save_store(*engine_);
        // The saved values go in before load_scene, so that the menu finds them when it starts.
        store.set_int(keys::kFirstRun, keys::kOwned);
        store.set_int(keys::kTruckLevelNum, 30);
        engine_->load_scene("giris");
        engine_->frame(0.02);
        // A panel shows only when its ancestors are active too, hence LevelSelect along with its
        // Dialog. The frame after the loop lets the newly shown objects update before they are
        // measured.
        for (const char* panel :
             {"Canvas/LevelSelect", "Canvas/LevelSelect/Dialog", "Canvas/Settings",
              "Canvas/Settings/Box/Confirm", "Canvas/ExitMenu", "Canvas/Controls"})
            if (GameObject* p = engine_->find_path(panel)) p->set_active(true);
        engine_->frame(0.02);
    }

    std::unique_ptr<frontend::FontAtlas> font_;
    std::unique_ptr<Engine> engine_;
};

TEST_P(MenuCaptions, EveryButtonCaptionFitsItsButton) {
    const float scale = ui_scale(*engine_);
    const float pad = 6 * scale;  // the button's border and a little air
    int buttons = 0;
    for (const Button* b : engine_->find_objects_of_type<Button>()) {
        const GameObject& o = b->game_object();
        const RectTransform* own = o.get_component<RectTransform>();
        if (!own) continue;
        ++buttons;
        const Rect box = screen_rect(*own);
        std::vector<const Text*> texts;
        texts_under(o, texts);
        EXPECT_FALSE(texts.empty()) << path_of(o) << " has no caption";
        for (const Text* t : texts) {
            // The result can't be null: the text lies at or below the button, and the button was
            // found to have a RectTransform above, so the walk up stops there at the latest.
            const Rect r = screen_rect(*layout_of(t->game_object()));
            // Font sizes are in reference pixels, 720 to the screen's height. At 844x390 the scale
            // is about 0.54, so a size of 20 gives 10.83 and is laid out at 11.
            const int size = std::max(1, static_cast<int>(std::lround(t->fontSize * scale)));
            const auto glyphs = frontend::layout_text(*font_, t->text, size, r, t->alignment);
            const auto code = frontend::decode_utf8(t->text);
            // Spaces get no glyph, so they are left out of the expected number. Counting decoded
            // characters rather than bytes matters for Turkish letters: "Ş" is two bytes in UTF-8
            // but one glyph.
            const auto shown =
                std::count_if(code.begin(), code.end(), [](char32_t c) { return c != ' '; });
            EXPECT_EQ(static_cast<long>(glyphs.size()), static_cast<long>(shown))
                << path_of(t->game_object()) << " \"" << t->text << "\" is cut off";
            for (const auto& g : glyphs) {
                // Glyphs are laid out in the text's own rectangle but measured against the
                // button's, which may differ. Only the left and right edges are compared.
                EXPECT_GE(g.x0, box.x + pad)
                    << path_of(t->game_object()) << " \"" << t->text << "\"";
                EXPECT_LE(g.x1, box.x + box.width - pad)
                    << path_of(t->game_object()) << " \"" << t->text << "\"";
                // One glyph over the edge is enough to report; stopping here avoids a failure for
                // every further letter of the same caption.
                if (g.x0 < box.x + pad || g.x1 > box.x + box.width - pad) break;
            }
        }
    }
    // Keeps the test from passing on an empty loop, for instance if the scene's panels did not
    // open.
    EXPECT_GT(buttons, 60);
}

// In reference pixels these screens are 960, 1280 and about 1558 wide, all 720 high, so widgets
// tied to the screen's width differ most between the first and the last.
INSTANTIATE_TEST_SUITE_P(Screens, MenuCaptions,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720},
                                           std::pair{844, 390}));

}  // namespace
}  // namespace hp::test
