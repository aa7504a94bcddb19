#pragma once

#include <iosfwd>

namespace hp {
class Engine;
}

namespace hp::frontend {

// True when this build has the desktop front end (src/frontend).
bool available();
// Runs the engine in the front end's window until it is closed or the game
// asks to quit. Returns false when no window could be opened (or the build
// has none).
bool run_window(Engine& engine, std::ostream& err);

}  // namespace hp::frontend
