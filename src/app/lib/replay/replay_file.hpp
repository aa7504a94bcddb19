#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/lib/replay/recording.hpp"

namespace hp::replay {

inline constexpr std::uint16_t kFormatVersion = 1;

// The file's bytes (docs/replays.md): a header, the frames, the end, a check sum.
std::string encode(const Recording& recording);

// A recording read back, or why not: a damaged or truncated file says where
// it stopped ("truncated in frame 120 of 400"). Never throws on bad bytes.
struct Decoded {
    std::optional<Recording> recording;
    std::string error;
};
Decoded decode(std::string_view bytes);

// Reads and decodes a file; a file that cannot be read is an error too.
Decoded read_recording(const std::filesystem::path& path);
// Writes the file whole; false (with `error` set) when it could not be written.
bool write_recording(const std::filesystem::path& path, const Recording& recording,
                     std::string& error);

}  // namespace hp::replay
