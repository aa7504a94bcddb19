#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace hp {

// Limits on what the engine reads into memory, so that a device, a pipe or a
// runaway file named as content fails at once with a clear message instead of
// filling the memory.
inline constexpr std::uintmax_t kMaxSceneFileBytes = 64ull << 20;   // scenes, templates
inline constexpr std::uintmax_t kMaxScriptFileBytes = 16ull << 20;  // scenario scripts

struct FileText {
    std::string text;
    std::string error;   // for people, when the file was not read: "not a regular file (...)"
    int open_errno = 0;  // set when the file could not be opened at all
    bool ok() const { return error.empty(); }
};

// Reads a whole regular file of at most `max_bytes`. Anything else (a folder,
// a device, a pipe, a socket, a larger file) is refused without reading it,
// and so is a file that grows past the limit while it is read.
FileText read_regular_file(const std::filesystem::path& file, std::uintmax_t max_bytes);

// "64 MB", "1.5 kB": a byte count for messages.
std::string byte_count_text(std::uintmax_t bytes);

}  // namespace hp
