#pragma once

// Renders scenes offscreen (SDL's offscreen video driver with Mesa's
// software OpenGL when there is no display) and reads the pixels back.
// Every picture is also written to screenshots/<test>.png in the working
// directory, to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/engine_setup.hpp"
#include "frontend/frame_renderer.hpp"
#include "frontend/gl_window.hpp"
#include "frontend/png.hpp"
#include "frontend/render_quality.hpp"
#include "gl_driver_pin.hpp"
#include "platform/engine/app.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/take_snapshot.hpp"
#include "reference_scene.hpp"

namespace hp::test {

struct Rgb {
    int r, g, b;
};

// How many pixels of the box [x0, x1) x [y0, y1), every `step`th on each axis,
// have a colour that `is` accepts.
template <class Pred>
int count_where(const frontend::Picture& p, int x0, int y0, int x1, int y1, Pred is, int step = 1) {
    int n = 0;
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) {
            const std::uint8_t* c = p.at(x, y);
            n += is(Rgb{c[0], c[1], c[2]}) ? 1 : 0;
        }
    return n;
}
inline bool white(Rgb c) {
    return c.r > 230 && c.g > 230 && c.b > 230;
}

class Offscreen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string why;
        frontend::GlWindow::Options o;
        o.visible = false;
        window_ = frontend::GlWindow::open(o, why);
        ASSERT_TRUE(window_) << "no OpenGL 3.3 window for offscreen rendering: " << why;
        keep_gl_driver_loaded();
        renderer_ = std::make_unique<frontend::FrameRenderer>();
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }

    Offscreen() : engine_(make_engine({default_content_dir(), true})) {}

    // A scene laid out in the pixels of a screen `layout_height` high (see
    // reference_scene.hpp): on such a screen its widgets land there.
    void load(std::string_view scene_json, int layout_height = 180) {
        std::string name = register_scene_text(
            *engine_, in_reference_pixels(scene_json, layout_height), "offscreen.json");
        engine_->load_scene(name);
        engine_->frame(0.02);
    }

    // Renders the engine's state at width x height, saved as `label`: the
    // High preset without anti-aliasing, `focused` the text box typed into.
    frontend::Picture render(const char* label, int width = 320, int height = 180,
                             WidgetId focused = 0, bool caret_on = false) {
        frontend::RenderQuality q = frontend::quality_for("High", 2);
        q.antiAliasing = 1;
        return shoot(label, width, height, &q, focused, caret_on);
    }
    // The same with the engine's quality preset in force.
    frontend::Picture render_as_set(const char* label, int width = 320, int height = 180) {
        return shoot(label, width, height, nullptr, 0, false);
    }

    frontend::Picture shoot(const char* label, int width, int height,
                            const frontend::RenderQuality* q, WidgetId focused, bool caret_on) {
        engine_->service<App>().set_screen_size(width, height);
        snapshot_ = take_snapshot(*engine_);
        if (q)
            renderer_->render(snapshot_, width, height, *q, focused, caret_on);
        else
            renderer_->render(snapshot_, width, height, focused, caret_on);
        frontend::Picture p = renderer_->read_pixels();
        std::filesystem::create_directories("screenshots");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        frontend::write_png(std::string("screenshots/") + info->test_suite_name() + "." +
                                info->name() + "." + label + ".png",
                            p);
        return p;
    }

    static Rgb pixel(const frontend::Picture& p, int x, int y) {
        const std::uint8_t* c = p.at(x, y);
        return {c[0], c[1], c[2]};
    }
    static bool same(const frontend::Picture& a, const frontend::Picture& b, int x, int y) {
        const std::uint8_t *p = a.at(x, y), *q = b.at(x, y);
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 3;
    }

    Engine& engine() { return *engine_; }
    frontend::FrameRenderer& renderer() { return *renderer_; }

  private:
    static inline std::unique_ptr<frontend::GlWindow> window_;
    static inline std::unique_ptr<frontend::FrameRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    FrameSnapshot snapshot_;
};

}  // namespace hp::test
