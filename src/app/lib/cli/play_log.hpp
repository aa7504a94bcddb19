#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace hp {
class Log;
}

namespace hp::cli {

// Where `haulpark play` sends the engine log, so the terminal stays for
// messages meant for people:
// - every line to the log file beside the save ("save.db" gives "save.log"),
//   flushed line by line; each run appends after a line "=== haulpark play,
//   DATE TIME ===", and a file grown past kRotateBytes is first moved to
//   "save.previous.log" (one older file kept);
// - with --dev, every line to `terminal` too;
// - lines that say something is wrong with what the game runs on, the save
//   store's ("save store: ...": progress may not be kept) and the content's
//   ("content file ...": a scene that cannot be loaded), to `people` (standard
//   error) too.
// The log keeps its lines for tests and scenario scripts as before. Lines
// written before the route is set are written first.
struct PlayLogRoute {
    std::filesystem::path file;
    std::string problem;  // why the file could not be written (empty when it is)
};

inline constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

PlayLogRoute route_play_log(Log& log, const std::filesystem::path& save, std::ostream* terminal,
                            std::ostream& people);

// The log file of a save, and its previous run's.
std::filesystem::path log_file_of(const std::filesystem::path& save);
std::filesystem::path previous_log_file_of(const std::filesystem::path& save);

}  // namespace hp::cli
