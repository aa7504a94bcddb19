#pragma once

#include <string>

namespace hp::cli {

// The environment that decides whether a window can be seen.
struct DisplayEnv {
    std::string display;          // DISPLAY
    std::string wayland_display;  // WAYLAND_DISPLAY
    std::string video_driver;     // SDL_VIDEODRIVER
    static DisplayEnv from_environment();
};

struct WindowChoice {
    bool window = false;
    // Why the game runs headless and how to get a window; empty when a window
    // is opened or headless was asked for.
    std::string note;
};

// Whether `haulpark play` opens a window. `window_built` says whether this
// build has the desktop front end; `frames` is what a headless run will do.
WindowChoice choose_window(const DisplayEnv& env, bool headless_asked, bool window_built,
                           long long frames);

}  // namespace hp::cli
