#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace hp::cli {

struct PlayOptions {
    std::filesystem::path save;
    std::filesystem::path content;
    bool debug_keys = false;
    std::vector<std::string> args;  // --headless, --frames N, --scene NAME
};

// Runs the game: the desktop front end where there is a display, else a
// headless run of the start scene that prints what happens.
int play(const PlayOptions& options, std::ostream& out, std::ostream& err);
extern const char* const kPlayHelp;

}  // namespace hp::cli
