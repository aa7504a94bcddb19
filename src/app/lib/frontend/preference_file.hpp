#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hp::frontend {

// The desktop's own settings, kept between runs in a small text file beside
// the save (never in the save store):
//
//     # haulpark desktop preferences
//     volume = 0.8
//     quality = Medium
//
// One "name = value" a line; blank lines and lines starting with # are
// skipped; spaces around the name and the value do not count. `volume` is a
// decimal number from 0 to 1, `quality` the name of a quality preset (the
// engine's names, "Low", "Medium", "High"). A missing setting, or one that
// does not read, is absent: the engine keeps its own default for it.
struct Preferences {
    std::optional<float> volume;
    std::optional<std::string> quality;
    bool operator==(const Preferences&) const = default;
};

struct PreferenceRead {
    Preferences values;
    bool found = false;                 // the file was there and could be read
    std::vector<std::string> problems;  // one sentence each, for the log
};

// Reads the text of a preference file; each line that does not read is a problem
// and leaves its setting absent (a later good line of the same name still counts).
PreferenceRead parse_preferences(std::string_view text);
// Reads the file: a missing file is not found and no problem; a folder, a file
// too large to be ours or one that cannot be read is a problem.
PreferenceRead read_preference_file(const std::filesystem::path& file);

// The file's text for these values (absent ones left out).
std::string format_preferences(const Preferences& values);
// Writes the file whole or not at all: a temporary file beside it, flushed to
// the disk, then renamed over it. Empty when written, else what went wrong.
std::string write_preference_file(const std::filesystem::path& file, const Preferences& values);

}  // namespace hp::frontend
