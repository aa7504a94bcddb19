#pragma once

#include <filesystem>
#include <iosfwd>

namespace hp {
class Engine;
}

namespace hp::frontend {

struct WindowOptions {
    std::filesystem::path save;  // screenshots (F12) are written beside it
    bool dev = false;            // the inspector is open from the start (F4 toggles it)
};

// True when this build has the desktop front end (src/frontend).
bool available();
// Where the window keeps the player's volume and quality between runs: beside
// the save, named after it ("save.db" gives "save.preferences").
std::filesystem::path preferences_file(const std::filesystem::path& save);
// How the window's run ended (the reason is on `err` unless it was closed).
enum class WindowRun {
    Closed,     // the player closed it or the game quit
    NoDisplay,  // no display to open it on, or a build without a window
    Failed,     // the window, its OpenGL context or a frame in it failed
};

// Runs the engine in the front end's window until it is closed or the game
// asks to quit.
WindowRun run_window(Engine& engine, std::ostream& err, const WindowOptions& options = {});

}  // namespace hp::frontend
