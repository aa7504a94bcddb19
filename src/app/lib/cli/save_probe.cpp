/*
 * Sorts a save path into one of four states from its file type, its size and its first 16 bytes. A
 * file with a good header counts as a database even if the rest is damaged.
 */
#include "app/lib/cli/save_probe.hpp"

#include <array>
#include <fstream>
#include <string_view>

namespace hp::cli {

SaveProbe probe_save(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    using State = SaveProbe::State;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before `ec`, because a missing file may set the error code too and must still come
    // out as Absent.
    if (status.type() == fs::file_type::not_found) return {State::Absent, ""};
    if (ec) return {State::NotASave, ec.message()};
    if (fs::is_directory(status)) return {State::NotASave, "a folder"};
    if (!fs::is_regular_file(status)) return {State::NotASave, "not a regular file"};
    // If the size cannot be read, `ec` is set and the check falls through to the attempt to open
    // the file.
    if (fs::file_size(path, ec) == 0 && !ec) return {State::Empty, ""};
    // Every SQLite file starts with these 16 bytes.
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::array<char, kHeader.size()> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {State::NotASave, "cannot be read"};
    in.read(head.data(), head.size());
    // A file shorter than 16 bytes gives a smaller count and is refused.
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        std::string_view(head.data(), head.size()) != kHeader)
        return {State::NotASave, "not an SQLite database"};
    return {State::Database, ""};
}

}  // namespace hp::cli
