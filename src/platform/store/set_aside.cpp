/*
 * Renames a file and its two companions as one set, or tries to put back what it moved. A
 * timestamped base name is settled first, by probing until all three target names are free. Then
 * the files that exist are renamed one by one, and each success is recorded so that a later
 * failure can be undone from that record.
 */
#include "platform/store/set_aside.hpp"

#include <chrono>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

namespace hp {

namespace {

namespace fs = std::filesystem;

std::string utc_stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return std::string(buf, n);
}

bool path_exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
    return fs::path(p.native() + std::string(suffix));
}

// The -wal and -shm first, the main file last.
constexpr std::string_view kSetSuffixes[] = {"-wal", "-shm", ""};

}  // namespace

SetAsideResult set_aside(const fs::path& file, const RenameFile& rename) {
    const RenameFile do_rename =
        rename ? rename : [](const fs::path& from, const fs::path& to, std::error_code& ec) {
            fs::rename(from, to, ec);
        };
    const std::string base = file.native() + ".damaged-" + utc_stamp();
    fs::path aside;
    // Two calls within the same second share a stamp, so the second gets "-2" and the next "-3".
    // All three names must be free, since a rename can replace an existing file.
    for (int n = 1;; ++n) {
        aside = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = false;
        for (auto suffix : kSetSuffixes) taken = taken || path_exists(with_suffix(aside, suffix));
        if (!taken) break;
    }

    std::vector<std::pair<fs::path, fs::path>> done;
    for (auto suffix : kSetSuffixes) {
        const fs::path from = with_suffix(file, suffix);
        if (!path_exists(from)) continue;
        const fs::path to = with_suffix(aside, suffix);
        std::error_code ec;
        do_rename(from, to, ec);
        if (!ec) {
            done.emplace_back(from, to);
            continue;
        }
        std::string error =
            "renaming " + from.string() + " to " + to.string() + ": " + ec.message();
        // The main file is last in the set, so it is never among those to undo. A failed move back
        // is added to the error, and the remaining ones are still tried.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            std::error_code back;
            do_rename(it->second, it->first, back);
            if (back)
                error += "; could not move " + it->second.string() + " back to " +
                         it->first.string() + ": " + back.message();
        }
        return {{}, std::move(error)};
    }
    return {aside, {}};
}

}  // namespace hp
