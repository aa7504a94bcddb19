#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace hp {
class Log;
}

namespace hp::cli {

// Where `haulpark play` sends the engine log, so the terminal stays for
// messages meant for people:
// - with --dev, every line to `terminal`;
// - else the lines that say something is wrong with what the game runs on,
//   the save store's ("save store: ...": progress may not be kept) and the
//   content's ("content file ...": a scene that cannot be loaded), to `people`
//   (standard error);
// - once open_file is called, every line to the log file beside the save
//   ("save.db" gives "save.log"), flushed line by line; each run appends after
//   a line "=== haulpark play, DATE TIME ===", and a file grown past
//   kRotateBytes is first moved to "save.previous.log" (one older file kept).
// The log keeps its lines for tests and scenario scripts as before. Lines
// written before are sent at once (to the file: when it opens).
class PlayLog {
  public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    PlayLog(Log& log, std::ostream* terminal, std::ostream& people);
    // Opens the file beside `save` (its folder made when missing). Empty when it
    // can be written, else why not; the game plays on either way.
    std::string open_file(const std::filesystem::path& save);

    struct Outputs;

  private:
    Log& log_;
    std::shared_ptr<Outputs> outputs_;
};

// The log file of a save, and the one an older, grown file is moved to.
std::filesystem::path log_file_of(const std::filesystem::path& save);
std::filesystem::path previous_log_file_of(const std::filesystem::path& save);

}  // namespace hp::cli
