/*
 * Draws a frame at the scaled size into offscreen targets and always leaves the finished picture
 * in fbo_, from which present and read_pixels take it. The 3D picture gets there by one of three
 * routes: drawn into raw_fbo_ and smoothed across, drawn into msaa_fbo_ and resolved, or drawn
 * directly. render rebuilds the targets when their size or route changes, so it must run before
 * either reader. The context has to be current for the whole life of the object, its destruction
 * included.
 */
#include "frontend/frame_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hp::frontend {

namespace {

std::unique_ptr<FontAtlas> open_font() {
    auto file = default_font_file();
    if (file.empty())
        throw std::runtime_error(
            "no DejaVu Sans font found (install fonts-dejavu-core or set HAULPARK_FONT)");
    return std::make_unique<FontAtlas>(file);
}

}  // namespace

// If the font fails to open, the destructor body does not run, but no target has been made by
// then, so none is left behind.
FrameRenderer::FrameRenderer() : ui_(open_font()) {}

FrameRenderer::~FrameRenderer() {
    release_targets();
}

// Works for any mix of built and unbuilt targets, because OpenGL ignores the name 0 when deleting.
// Setting the names back to 0 matters: OpenGL may hand a deleted name out again, and a second
// delete would then destroy someone else's object.
void FrameRenderer::release_targets() {
    GLuint fbos[] = {msaa_fbo_, fbo_, raw_fbo_};
    GLuint rbs[] = {msaa_color_, msaa_depth_, depth_, raw_depth_};
    GLuint textures[] = {color_, raw_color_};
    glDeleteFramebuffers(3, fbos);
    glDeleteRenderbuffers(4, rbs);
    glDeleteTextures(2, textures);
    msaa_fbo_ = msaa_color_ = msaa_depth_ = fbo_ = color_ = depth_ = 0;
    raw_fbo_ = raw_color_ = raw_depth_ = 0;
}

void FrameRenderer::ensure_targets(int width, int height, int samples, bool smoothed) {
    // The stored size starts at 0 and render asks for at least 1 x 1, so the first call always
    // builds.
    if (width == width_ && height == height_ && samples == samples_ && smoothed == smoothed_)
        return;
    release_targets();
    width_ = width;
    height_ = height;
    samples_ = samples;
    smoothed_ = smoothed;
    if (smoothed) {
        glGenFramebuffers(1, &raw_fbo_);
        glGenTextures(1, &raw_color_);
        glBindTexture(GL_TEXTURE_2D, raw_color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps, which are not made here. Linear filtering
        // also lets the smoother sample between texels along an edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Neighbour lookups at the border must repeat the edge pixel instead of wrapping to the
        // opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &raw_depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, raw_depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, raw_fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, raw_color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  raw_depth_);
    }
    // Built on every route, since each one ends here; the depth buffer serves the direct route,
    // where the scene is drawn straight into it.
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Same size and colour format as fbo_, which the resolving blit at the end of render relies
    // on.
    if (samples > 1) {
        glGenFramebuffers(1, &msaa_fbo_);
        glGenRenderbuffers(1, &msaa_color_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaa_color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &msaa_depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaa_depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width,
                                         height);
        glBindFramebuffer(GL_FRAMEBUFFER, msaa_fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  msaa_color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  msaa_depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameRenderer::render(const FrameSnapshot& frame, int width, int height,
                           const RenderQuality& asked, WidgetId focused, bool caret_on) {
    // A software renderer shades every lookup on the processor: one shadow lookup a pixel.
    RenderQuality quality = asked;
    if (software_) quality.softShadows = false;
    // Rounded to the nearest pixel, so 1281 at scale 0.5 gives 641; the lower bound keeps a
    // zero-sized window from asking for an empty target.
    int w = std::max(1, static_cast<int>(std::lround(width * quality.resolutionScale)));
    int h = std::max(1, static_cast<int>(std::lround(height * quality.resolutionScale)));
    GLint max_samples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
    // Asking for 4 samples gives 4 on a card that allows 8, 2 on one that allows 2, and on a
    // software renderer a single sample plus smoothing.
    const bool smoothed = software_ && quality.antiAliasing > 1;
    ensure_targets(
        w, h, smoothed ? 1 : std::clamp(quality.antiAliasing, 1, static_cast<int>(max_samples)),
        smoothed);
    // samples_ is the clamped count that ensure_targets has just stored, so this choice has to
    // follow that call.
    glBindFramebuffer(GL_FRAMEBUFFER, smoothed ? raw_fbo_ : samples_ > 1 ? msaa_fbo_ : fbo_);
    scene_.draw(frame, w, h, quality);
    if (!lines_.empty()) {
        if (!line_renderer_) line_renderer_ = std::make_unique<LineRenderer>();
        line_renderer_->draw(frame, lines_, w, h, quality);
    }
    // Smoothing comes after the lines, so their edges are softened too, and before the UI, so text
    // stays sharp.
    if (smoothed) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        smoother_.apply(raw_color_, w, h);
    }
    // Draws into the framebuffer still bound from above: fbo_ after smoothing or on the direct
    // route, msaa_fbo_ otherwise.
    ui_.draw(frame, w, h, focused, caret_on);
    // Averages the samples into fbo_; without this step the readers would not see the new frame.
    // It never follows smoothing, which forces one sample.
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameRenderer::present(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the scaled picture over the window, for example 640 x 360 to 1280 x 720, hence the
    // linear filter.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The picture has the scaled render size, not the window's: 640 x 360 takes 921600 bytes. Rows are
// packed without padding, as Picture::at assumes.
Picture FrameRenderer::read_pixels() {
    Picture p;
    p.width = width_;
    p.height = height_;
    p.rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return p;
}

}  // namespace hp::frontend
