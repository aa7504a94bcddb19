#pragma once

#include <iosfwd>

namespace hp {
class Engine;
}

namespace hp::frontend {

// True when this build has the desktop window (SDL2 and OpenGL were found).
bool available();
// Runs the engine in a window until it is closed or the game asks to quit:
// keyboard and mouse feed the input service, objects are drawn as boxes
// coloured by their first material, and widgets as screen rectangles.
// Returns false when no window could be opened.
bool run_window(Engine& engine, std::ostream& err);

}  // namespace hp::frontend
