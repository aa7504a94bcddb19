#pragma once

#include <filesystem>
#include <string>

namespace hp::cli {

// What is at a save path, found without opening it: the commands that only
// read a save look first, so that they never create, fill or move a file.
struct SaveProbe {
    enum class State {
        Absent,    // nothing there
        Empty,     // a file of 0 bytes: a save never written
        Database,  // an SQLite file: open it
        NotASave,  // a folder, a device, or a file of another kind
    };
    State state;
    std::string reason;  // for NotASave: "a folder", "not an SQLite database"...
};

SaveProbe probe_save(const std::filesystem::path& path);

}  // namespace hp::cli
