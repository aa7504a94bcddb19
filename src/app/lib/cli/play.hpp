#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace hp {
class Engine;
}

namespace hp::cli {

struct PlayOptions {
    std::filesystem::path save;
    std::filesystem::path content;
    bool debug_keys = false;
    std::vector<std::string> args;  // --headless, --frames N, --scene NAME
};

// Runs the game: the desktop front end where there is a display, else a
// headless run of the start scene that prints what happens. Why it runs
// headless, and how to get a window, goes to `err`.
int play(const PlayOptions& options, std::ostream& out, std::ostream& err);
// One frame of a headless run; a scene that fails to load is reported to `err`.
void run_frame(Engine& engine, std::ostream& err);

}  // namespace hp::cli
