#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "frontend/font_atlas.hpp"
#include "frontend/gl.hpp"
#include "frontend/shader.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// Draws a snapshot's UI list over the bound framebuffer in one batch: images
// (plain rectangles; sprites as captioned tiles), labels, sliders and text
// boxes, in list order. Needs a current OpenGL 3.3 context.
class UiRenderer {
  public:
    explicit UiRenderer(std::unique_ptr<FontAtlas> font);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // `focused` is the text box being typed into (drawn with a caret), if any.
    void draw(const FrameSnapshot& frame, int width, int height, WidgetId focused = 0,
              bool caret_on = false);
    int draw_calls() const { return draw_calls_; }
    FontAtlas& font() { return *font_; }

  private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float lx, ly, hx, hy, radius;  // rounded-box shape: local point, half size, corner
    };
    void quad(const Rect& r, Color c, float radius);
    void text(const UiDraw& d, const std::string& s, int size, const Rect& r, TextAnchor a,
              Color c);
    void sprite_tile(const UiDraw& d, const Rect& r);
    void slider(const UiDraw& d);
    void field(const UiDraw& d, bool focused, bool caret_on);
    // A size in reference pixels (a font size) in screen pixels.
    int scaled(int reference) const {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(reference) * scale_)));
    }

    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<ShaderProgram> shader_;
    GLuint vao_ = 0, vbo_ = 0, atlas_ = 0;
    std::vector<Vertex> vertices_;
    int draw_calls_ = 0;
    float scale_ = 1;  // the frame's UI scale
};

}  // namespace hp::frontend
