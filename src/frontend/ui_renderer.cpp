/*
 * Turns a frame's UI list into coloured, textured triangles and draws them with one call. draw
 * hands each entry to a helper, and the helpers end in quad or text, which append to the shared
 * vertex list in screen coordinates. Boxes and glyphs use the same shader and atlas texture, so
 * nothing is switched between them and list order is paint order. scale_ has to be set before the
 * helpers run, and the atlas is uploaded after them, just before drawing.
 */
#include "frontend/ui_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "frontend/text_layout.hpp"

namespace hp::frontend {

namespace {

// Screen units map to clip space without flipping y, so y grows upwards. On a screen 1920 wide, x
// = 480 becomes 480 / 1920 * 2 - 1 = -0.5.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aRadius;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out float vRadius;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vRadius = aRadius;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage from the atlas, times a rounded box's edge when the quad has a
// corner radius (a signed distance, a pixel of smoothing).
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in float vRadius;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float a = texture(uAtlas, vUv).r;
    if (vRadius > 0.0) {
        vec2 q = abs(vShape.xy) - vShape.zw + vRadius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        a *= clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// A negative size extends the other way from the corner: x 10 with width -4 becomes x 6 with width
// 4.
Rect normalised(const Rect& r) {
    return {std::min(r.x, r.x + r.width), std::min(r.y, r.y + r.height), std::abs(r.width),
            std::abs(r.height)};
}

// Sprites are drawn as rounded tiles; round ones (wheels, knobs) as discs.
float sprite_radius(std::string_view sprite, const Rect& r, float scale) {
    float m = std::min(r.width, r.height);
    // A case-sensitive substring match, so "steering_wheel_2" counts as round. Half the shorter
    // side makes a square tile a full disc.
    for (std::string_view round : {"wheel", "circle", "knob", "round"})
        if (sprite.find(round) != std::string_view::npos) return m / 2;
    // At scale 1 a tile 60 high has a corner of 10.8; from about 89 up it stays at 16.
    return std::min(m * 0.18f, 16.0f * scale);
}

}  // namespace

// Needs a current context, as the shader and the GL objects are created here. The vertex array
// remembers the attribute layout together with the buffer bound at this moment, so draw only
// refills that buffer. The attribute numbers and sizes must match the vertex shader's inputs and
// the fields of Vertex.
UiRenderer::UiRenderer(std::unique_ptr<FontAtlas> font)
    : font_(std::move(font)), shader_(std::make_unique<ShaderProgram>("ui", kVertex, kFragment)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, lx)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, radius)));
    glBindVertexArray(0);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // No mipmaps are uploaded, and the default minifying filter would need them for the texture to
    // be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The context has to be current here too.
UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &atlas_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::quad(const Rect& rect, Color c, float radius) {
    Rect r = normalised(rect);
    if (r.width <= 0 || r.height <= 0) return;
    // Plain variables: clang 14 cannot capture structured bindings in a lambda.
    const std::pair<float, float> solid = font_->solid_uv();
    // The corners share one atlas point, so coverage from the texture is constant over the box and
    // only the radius shapes it.
    const float su = solid.first, sv = solid.second;
    float hx = r.width / 2, hy = r.height / 2;
    auto v = [&](float x, float y) {
        return Vertex{x,  y,  su,    sv, c.r, c.g, c.b, c.a, x - (r.x + hx), y - (r.y + hy),
                      hx, hy, radius};
    };
    Vertex a = v(r.x, r.y), b = v(r.x + r.width, r.y), d = v(r.x + r.width, r.y + r.height),
           e = v(r.x, r.y + r.height);
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// The shape fields stay 0: a radius of 0 makes the shader skip the rounded box and use the glyph's
// coverage alone.
void UiRenderer::text(const UiDraw&, const std::string& s, int size, const Rect& r, TextAnchor al,
                      Color c) {
    for (const GlyphQuad& q : layout_text(*font_, s, size, r, al)) {
        auto v = [&](float x, float y, float u, float w) {
            return Vertex{x, y, u, w, c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0};
        };
        Vertex a = v(q.x0, q.y0, q.u0, q.v0), b = v(q.x1, q.y0, q.u1, q.v0),
               d = v(q.x1, q.y1, q.u1, q.v1), e = v(q.x0, q.y1, q.u0, q.v1);
        vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    }
}

// The radius comes from the entry's full rectangle, not from r, which a partial fill may have
// narrowed. At scale 1, a 100 by 60 tile has a face of 94 by 54 and a caption size of min(94 / 6,
// 54 / 3) = 15, within the limits 9 and 22.
void UiRenderer::sprite_tile(const UiDraw& d, const Rect& r) {
    // The game ships no pictures: a sprite is a translucent tile in the
    // Image's colour with the sprite's name as its caption.
    float radius = sprite_radius(d.sprite, d.rect, scale_);
    Color c = d.color;
    quad(r, {c.r * 0.9f, c.g * 0.9f, c.b * 0.9f, c.a * 0.85f}, radius);
    const float inset = 3 * scale_;
    Rect face{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
    Color dark{0.12f + c.r * 0.25f, 0.12f + c.g * 0.25f, 0.14f + c.b * 0.25f, c.a * 0.6f};
    quad(face, dark, std::max(radius - inset, 0.0f));
    if (d.labelled) return;  // its own label says what it is
    std::string caption(d.sprite);
    std::replace(caption.begin(), caption.end(), '_', ' ');
    int size = std::clamp(static_cast<int>(std::min(face.width / 6, face.height / 3)), scaled(9),
                          scaled(22));
    const float pad = 4 * scale_;
    Rect inner{face.x + pad, face.y + pad, face.width - 2 * pad, face.height - 2 * pad};
    text(d, caption, size, inner, TextAnchor::MiddleCenter, {1, 1, 1, c.a});
}

// The handle is centred on the end of the fill. With a width of 200, a height of 20 and a fill of
// 0.5, the track is 6 high and the handle spans 90 to 110; at either end it overhangs the track by
// half its width.
void UiRenderer::slider(const UiDraw& d) {
    Rect r = normalised(d.rect);
    float fade = d.interactable ? 1.0f : 0.5f;
    float track_h = std::max(4.0f, r.height * 0.3f);
    Rect track{r.x, r.y + (r.height - track_h) / 2, r.width, track_h};
    quad(track, {0.25f, 0.27f, 0.3f, 0.9f * fade}, track_h / 2);
    Rect fill{track.x, track.y, track.width * d.fill, track.height};
    quad(fill, {0.98f, 0.7f, 0.1f, fade}, track_h / 2);
    float knob = std::max(r.height, 8.0f);
    Rect handle{r.x + r.width * d.fill - knob / 2, r.y + (r.height - knob) / 2, knob, knob};
    quad(handle, {0.97f, 0.97f, 0.97f, fade}, knob / 2);
}

// The frame is a full box with the white one painted over it, so their order matters. The caret is
// a bar appended to the text, hence at its end.
void UiRenderer::field(const UiDraw& d, bool focused, bool caret_on) {
    Rect r = normalised(d.rect);
    // The frame stays at least a pixel wide on small windows.
    const float border = std::max(2 * scale_, 1.0f), pad = 8 * scale_;
    quad(r, focused ? Color{0.98f, 0.7f, 0.1f, 1} : Color{0.3f, 0.3f, 0.3f, 1}, 6 * scale_);
    Rect inner{r.x + border, r.y + border, r.width - 2 * border, r.height - 2 * border};
    quad(inner, {1, 1, 1, 1}, 5 * scale_);
    int size = std::clamp(static_cast<int>(r.height * 0.5f), scaled(8), scaled(64));
    Rect text_rect{inner.x + pad, inner.y, inner.width - 2 * pad, inner.height};
    std::string shown = d.text + (focused && caret_on ? "|" : "");
    text(d, shown, size, text_rect, TextAnchor::MiddleLeft, {0.1f, 0.1f, 0.1f, 1});
}

void UiRenderer::draw(const FrameSnapshot& frame, int width, int height, WidgetId focused,
                      bool caret_on) {
    draw_calls_ = 0;
    scale_ = frame.uiScale > 0 ? frame.uiScale : 1;
    vertices_.clear();
    for (const UiDraw& d : frame.ui) {
        switch (d.kind) {
            case UiDraw::Kind::Image: {
                Rect r = normalised(d.rect);
                // The left part stays: 200 wide at a fill of 0.25 leaves 50. For a plain image a
                // fill of 0 or less leaves no width, and quad drops it.
                if (d.fill < 1) r.width *= std::max(d.fill, 0.0f);
                if (d.sprite.empty()) {
                    quad(r, d.color, 0);
                } else {
                    sprite_tile(d, r);
                }
                break;
            }
            case UiDraw::Kind::Text:
                text(d, d.text, d.fontSize, d.rect, d.alignment, d.color);
                break;
            case UiDraw::Kind::Slider:
                slider(d);
                break;
            case UiDraw::Kind::InputField:
                // An id of 0 means no focus, so a box whose widget is 0 never counts as focused.
                field(d, focused != 0 && d.widget == focused, caret_on);
                break;
        }
    }
    // A changed atlas stays marked dirty here and is uploaded by the next frame that has something
    // to draw.
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, atlas_);
    if (font_->dirty()) {
        // Rows are one byte per texel; the default alignment of 4 would expect padding after rows
        // whose length is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, font_->pixels().data());
        font_->mark_clean();
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    shader_->use();
    // Positions are in the snapshot's screen size, while the viewport uses the framebuffer's;
    // where the two differ, the UI is stretched to fit.
    shader_->set("uScreen", Vec2{static_cast<float>(frame.screenWidth),
                                 static_cast<float>(frame.screenHeight)});
    shader_->set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++draw_calls_;
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace hp::frontend
