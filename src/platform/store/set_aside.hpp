#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace hp {

// How set_aside renames one file (std::filesystem::rename; tests inject failures).
using RenameFile = std::function<void(const std::filesystem::path& from,
                                      const std::filesystem::path& to, std::error_code& ec)>;

struct SetAsideResult {
    std::filesystem::path aside;  // the main file's new name; empty on failure
    std::string error;            // why, when nothing was moved
};

// Moves a save file that cannot be used out of the way, never deleting
// anything: "<file>", "<file>-wal" and "<file>-shm" (those that exist) become
// "<file>.damaged-<UTC time>[-n]" with the same suffixes, as one set. The
// -wal and -shm go first, so that a process killed half-way never leaves a
// stale -wal next to a fresh file, where SQLite could replay or delete it.
// When any rename fails the ones done are undone and the error says what
// happened; the caller must then leave the file alone.
SetAsideResult set_aside(const std::filesystem::path& file, const RenameFile& rename = {});

}  // namespace hp
