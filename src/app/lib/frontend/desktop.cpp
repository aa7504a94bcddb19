#include "app/lib/frontend/desktop.hpp"

#include <algorithm>
#include <ostream>

#ifdef HP_HAVE_FRONTEND
#include "app/lib/frontend/ad_overlay.hpp"
#include "content/engine_setup.hpp"
#include "frontend/desktop.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/store/store_service.hpp"
#endif

namespace hp::frontend {

#ifdef HP_HAVE_FRONTEND

namespace {

const char* caption(AdOverlayBox::Kind kind) {
    switch (kind) {
        case AdOverlayBox::Kind::Watch:
            return "Watch";
        case AdOverlayBox::Kind::Skip:
            return "Skip";
        case AdOverlayBox::Kind::Close:
            return "Close";
        case AdOverlayBox::Kind::Banner:
            return "Advertisement";
        case AdOverlayBox::Kind::Backdrop:
            break;
    }
    return "";
}

// The advertising stand-in's overlay as UI over the game's.
void draw_ads(Engine& engine, FrameSnapshot& frame) {
    for (const AdOverlayBox& box : ad_overlay(engine, static_cast<float>(frame.screenWidth),
                                              static_cast<float>(frame.screenHeight))) {
        UiDraw image;
        image.rect = box.rect;
        image.color = box.color;
        frame.ui.push_back(image);
        if (const char* text = caption(box.kind); *text) {
            UiDraw label;
            label.kind = UiDraw::Kind::Text;
            label.rect = box.rect;
            label.text = text;
            label.color = {1, 1, 1, 1};
            label.fontSize = static_cast<int>(std::min(box.rect.height * 0.45f, 28.0f));
            label.alignment = TextAnchor::MiddleCenter;
            frame.ui.push_back(label);
        }
    }
}

}  // namespace

bool available() {
    return true;
}
bool run_window(Engine& engine, std::ostream& err) {
    DesktopOptions options;
    options.step = [&err](Engine& e, double dt) {
        try {
            e.frame(dt);
        } catch (const SceneError& ex) {
            // A broken scene file fails its own load; the current scene plays on.
            err << "scene load failed: " << ex.what() << "\n";
        }
    };
    options.decorate = draw_ads;
    options.clipDirs = {default_content_dir() / "sounds"};
    options.take_press = [](Engine& e, Vec2 p) {
        const App& app = e.service<App>();
        return ad_overlay_press(e, p, static_cast<float>(app.screen_width()),
                                static_cast<float>(app.screen_height()));
    };
    options.controls = scheme_setting_of(save_store(engine).get_string(kSchemeSettingKey));
    return run_desktop(engine, err, options);
}

#else

bool available() {
    return false;
}
bool run_window(Engine&, std::ostream& err) {
    err << "this build has no desktop window (SDL2, OpenGL or FreeType missing)\n";
    return false;
}

#endif

}  // namespace hp::frontend
