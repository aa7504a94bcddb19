#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "frontend/scheme_chooser.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/game_door.hpp"

union SDL_Event;
namespace hp::frontend {
struct Picture;
}

namespace hp::frontend {

struct DesktopOptions {
    long long maxFrames = -1;          // stop after this many frames (-1: until closed)
    std::filesystem::path screenshot;  // save the last frame here as PNG (empty: none)
    bool visible = true;
    // Where clip files (<name>.wav) are looked for.
    std::vector<std::filesystem::path> clipDirs;
    // Offered every press (engine screen pixels) before the game sees it;
    // true when the caller took it.
    std::function<bool(Vec2)> take_press;
    // The player's control-scheme setting (see SchemeChooser).
    SchemeSetting controls = SchemeSetting::Auto;
    // Offered every SDL event before the game sees it (a developer's window
    // typing into its own fields); true when the caller took it.
    std::function<bool(const SDL_Event&)> take_event;
    // F12: the frame just drawn, to be written somewhere (none: F12 does nothing).
    std::function<void(const Picture&)> screenshot_key;
};

// How a window's run ended.
enum class WindowEnd {
    Closed,     // closed by the player, the game quit, or maxFrames ran
    NoDisplay,  // there was no display to open a window on (SDL's video did not start)
    Failed,     // the window, its OpenGL context or a frame in it failed
};

// Runs the game behind `door` in a window until it is closed or the game
// quits: each loop hands over the input feed and the widget commands, runs
// one frame, takes the frame snapshot and draws it, and plays the sounds.
// Unless it was closed, the reason is on `err`: "no display: REASON" or "the
// window failed: REASON".
WindowEnd run_desktop(GameDoor& door, std::ostream& err, const DesktopOptions& options = {});

}  // namespace hp::frontend
