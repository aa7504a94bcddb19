/*
 * Picks between a window and a headless run from three display variables and the caller's flags,
 * and words the note that explains a headless run. The checks run in a fixed order and the first
 * that applies decides: headless asked for, no window in the build, a driver that draws nowhere,
 * then a missing display. The choice works from its arguments alone; the environment is read
 * beforehand into DisplayEnv.
 */
#include "app/lib/cli/window_choice.hpp"

#include <cstdlib>

namespace hp::cli {

namespace {

// getenv gives null for an unset variable, and a std::string must not be built from null. Unset
// and set-but-empty therefore look the same to the checks.
std::string env_or_empty(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

WindowChoice headless_because(const std::string& reason, const std::string& fix, long long frames) {
    return {false, "play: " + reason + "\nplay: running headless: " + std::to_string(frames) +
                       " frames (--frames N), then it stops\nplay: for a window, " + fix + "\n"};
}

}  // namespace

DisplayEnv DisplayEnv::from_environment() {
    return {env_or_empty("DISPLAY"), env_or_empty("WAYLAND_DISPLAY"),
            env_or_empty("SDL_VIDEODRIVER")};
}

WindowChoice choose_window(const DisplayEnv& env, bool headless_asked, bool window_built,
                           long long frames) {
    if (headless_asked) return {};
    if (!window_built)
        return headless_because("this build has no window (SDL2 or OpenGL was missing)",
                                "install libsdl2-dev and the OpenGL headers, then build again",
                                frames);
    // SDL's drivers that draw nowhere: a window there would run unseen until killed.
    const std::string& driver = env.video_driver;
    if (driver == "offscreen" || driver == "dummy")
        return headless_because("SDL_VIDEODRIVER=" + driver + " shows no window",
                                "unset SDL_VIDEODRIVER (or set it to x11 or wayland)", frames);
    // Any other driver SDL is told to use (kmsdrm, say) needs no display server.
    const std::string fix =
        "run it in a desktop session, or set DISPLAY (say DISPLAY=:0) with SDL_VIDEODRIVER unset";
    if (driver == "x11" && env.display.empty())
        return headless_because("no display found: SDL_VIDEODRIVER=x11 and DISPLAY is not set", fix,
                                frames);
    if (driver == "wayland" && env.wayland_display.empty())
        return headless_because(
            "no display found: SDL_VIDEODRIVER=wayland and WAYLAND_DISPLAY is not set", fix,
            frames);
    // With no driver named, one display is enough: DISPLAY=:0 with an empty WAYLAND_DISPLAY passes
    // on to the window.
    if (driver.empty() && env.display.empty() && env.wayland_display.empty())
        return headless_because("no display found: neither DISPLAY nor WAYLAND_DISPLAY is set", fix,
                                frames);
    return {true, ""};
}

}  // namespace hp::cli
