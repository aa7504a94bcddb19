/*
 * Acquires SDL's video subsystem, a window and an OpenGL context as one unit, and passes a few
 * window calls through to SDL. `open` takes the three in that order, and each failure undoes what
 * was taken before it. On success they belong to the returned object, whose destructor gives them
 * back in reverse.
 */
#include "frontend/gl_window.hpp"

#include <cstdlib>

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace hp::frontend {

std::unique_ptr<GlWindow> GlWindow::open(const Options& o, std::string& error, bool* no_display) {
    if (no_display) *no_display = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        if (no_display) *no_display = true;
        return nullptr;
    }
    // With no display to reach, SDL may fall back on a driver that shows
    // nothing; only one asked for by name (offscreen rendering) is taken.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The driver's name alone cannot tell a fallback from a choice. With SDL_VIDEODRIVER=dummy the
    // two strings match and the window is made; with the variable unset, the same driver counts as
    // no display.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display to show a window on (SDL fell back on its " + driver + " driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (no_display) *no_display = true;
        return nullptr;
    }
    int width = o.width, height = o.height;
#ifdef __EMSCRIPTEN__
    // The browser: OpenGL ES 3.0 (WebGL 2) on the page's canvas, as large as the page lays it out.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    double css_w = 0, css_h = 0;
    // A failed query, or a canvas laid out smaller than one pixel, leaves the size from the
    // options.
    if (emscripten_get_element_css_size("#canvas", &css_w, &css_h) == EMSCRIPTEN_RESULT_SUCCESS &&
        css_w >= 1 && css_h >= 1) {
        width = static_cast<int>(css_w);
        height = static_cast<int>(css_h);
    }
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // SDL reads these attributes while it creates the window and context, so they all have to be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    flags |= o.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    SDL_Window* w = SDL_CreateWindow(o.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
    if (!w) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
#ifdef __EMSCRIPTEN__
        error = std::string("no OpenGL ES 3.0 (WebGL 2) context: ") + SDL_GetError();
#else
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
#endif
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GlWindow>(new GlWindow(w, c));
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for. SDL counts subsystem starts, so this one
    // quit balances the one start in `open`.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::pair<int, int> GlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

std::pair<int, int> GlWindow::drawable_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::set_vsync(bool on) {
    // The swap interval applies to the current context, so this window's context must be current
    // here.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void GlWindow::set_full_screen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace hp::frontend
