#pragma once

#include <memory>
#include <string>
#include <utility>

struct SDL_Window;

namespace hp::frontend {

// An SDL window with an OpenGL 3.3 core context made current. Hidden
// windows serve offscreen rendering (tests, benchmarks, screenshots).
class GlWindow {
  public:
    struct Options {
        int width = 1280, height = 720;
        bool visible = true;
        const char* title = "haulpark";
    };

    // Null, with the reason in `error`, when no window or context can be made
    // (no display, no OpenGL 3.3). `no_display`, when given, tells whether the
    // cause was that SDL's video could not start at all (no display to reach).
    static std::unique_ptr<GlWindow> open(const Options& options, std::string& error,
                                          bool* no_display = nullptr);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    // Window size in screen coordinates, and in framebuffer pixels (larger on
    // high-DPI screens).
    std::pair<int, int> size() const;
    std::pair<int, int> drawable_size() const;
    void swap();
    void set_vsync(bool on);
    void set_full_screen(bool on);

  private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
};

}  // namespace hp::frontend
