#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "frontend/scheme_chooser.hpp"
#include "frontend/world_lines.hpp"
#include "platform/render/frame_snapshot.hpp"

union SDL_Event;
namespace hp::frontend {
struct Picture;
}

namespace hp {
class Engine;
}

namespace hp::frontend {

struct DesktopOptions {
    long long maxFrames = -1;          // stop after this many frames (-1: until closed)
    std::filesystem::path screenshot;  // save the last frame here as PNG (empty: none)
    bool visible = true;
    // Where clip files (<name>.wav) are looked for.
    std::vector<std::filesystem::path> clipDirs;
    // Runs one engine frame of dt seconds (default: Engine::frame), so that
    // the caller decides what a failing frame means.
    std::function<void(Engine&, double)> step;
    // Adds what the caller draws over the game (its own overlays) to each
    // frame's snapshot, after the game's UI.
    std::function<void(Engine&, FrameSnapshot&)> decorate;
    // Offered every press (engine screen pixels) before the game sees it;
    // true when the caller took it.
    std::function<bool(Engine&, Vec2)> take_press;
    // The player's control-scheme setting (see SchemeChooser).
    SchemeSetting controls = SchemeSetting::Auto;
    // Offered every SDL event before the game sees it (a developer's window
    // typing into its own fields); true when the caller took it.
    std::function<bool(Engine&, const SDL_Event&)> take_event;
    // World-space lines drawn over the 3D view, under the UI (outlines).
    std::function<void(Engine&, std::vector<WorldLine>&)> lines;
    // F12: the frame just drawn, to be written somewhere (none: F12 does nothing).
    std::function<void(Engine&, const Picture&)> screenshot_key;
};

// How a window's run ended.
enum class WindowEnd {
    Closed,     // closed by the player, the game quit, or maxFrames ran
    NoDisplay,  // there was no display to open a window on (SDL's video did not start)
    Failed,     // the window, its OpenGL context or a frame in it failed
};

// Runs the engine in a window until it is closed or the game quits: each
// loop feeds the input, runs one engine frame, takes the frame snapshot and
// draws it, and plays the sounds. Unless it was closed, the reason is on
// `err`: "no display: REASON" or "the window failed: REASON".
WindowEnd run_desktop(Engine& engine, std::ostream& err, const DesktopOptions& options = {});

}  // namespace hp::frontend
