#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/edge_smoother.hpp"
#include "frontend/gl.hpp"
#include "frontend/line_renderer.hpp"
#include "frontend/render_quality.hpp"
#include "frontend/scene_renderer.hpp"
#include "frontend/ui_renderer.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// An RGBA8 picture of a rendered frame, rows bottom to top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y), y counted from the bottom.
    const std::uint8_t* at(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)) *
                                 4;
    }
};

// Renders a whole frame (3D, then UI) into its own framebuffer, with the
// quality's anti-aliasing and resolution scale, then shows it in the
// window's framebuffer or hands its pixels out. Anti-aliasing multisamples
// on a graphics card and smooths the 3D picture's edges afterwards on a
// software renderer (see EdgeSmoother). Needs a current OpenGL 3.3 context.
class FrameRenderer {
  public:
    // Throws std::runtime_error when the font cannot be read or a shader
    // does not build.
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws into the offscreen target of width x height window pixels.
    void render(const FrameSnapshot& frame, int width, int height, const RenderQuality& quality,
                WidgetId focused = 0, bool caret_on = false);
    // The same with the engine's preset that the frame carries.
    void render(const FrameSnapshot& frame, int width, int height, WidgetId focused = 0,
                bool caret_on = false) {
        render(frame, width, height, quality_of(frame.quality), focused, caret_on);
    }
    // Copies the last frame into the window's framebuffer (0).
    void present(int width, int height);
    // The last frame's pixels.
    Picture read_pixels();

    // Lines drawn over the 3D view of the following frames, under the UI.
    void set_lines(std::vector<WorldLine> lines) { lines_ = std::move(lines); }

    // Draw calls of the last frame: the 3D groups (and shadow pass), the edge
    // smoothing, the UI batches.
    int draw_calls() const { return scene_.draw_calls() + (smoothed_ ? 1 : 0) + ui_.draw_calls(); }
    struct DrawCalls {
        int shadow = 0, sky = 0, lit = 0, smoothing = 0, ui = 0;
    };
    // The same by pass.
    DrawCalls calls() const {
        const int shadow = scene_.shadow_draw_calls(), sky = 1;
        return {shadow, sky, scene_.draw_calls() - shadow - sky, smoothed_ ? 1 : 0,
                ui_.draw_calls()};
    }

  private:
    void ensure_targets(int width, int height, int samples, bool smoothed);
    void release_targets();

    SceneRenderer scene_;
    UiRenderer ui_;
    std::vector<WorldLine> lines_;
    std::unique_ptr<LineRenderer> line_renderer_;  // made when lines are first drawn
    EdgeSmoother smoother_;
    bool software_ = software_renderer();
    // The 3D picture before its edges are smoothed.
    GLuint raw_fbo_ = 0, raw_color_ = 0, raw_depth_ = 0;
    bool smoothed_ = false;
    GLuint msaa_fbo_ = 0, msaa_color_ = 0, msaa_depth_ = 0;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace hp::frontend
