/*
 * Turns the desktop preferences into text and back, and moves that text to and from the disk.
 * Reading checks the file's type and size before its content goes to the line parser, which
 * collects problems as sentences and carries on. Writing formats the values, puts them in a
 * temporary file, flushes it and renames it over the real one, so a reader finds the old text or
 * the new one, not a mixture. Failures come back as text, with an empty string meaning success.
 */
#include "app/lib/frontend/preference_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace hp::frontend {

namespace {

// Far more than a preference file ever holds; anything larger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// Carriage returns count as blanks, so a file with Windows line endings reads the same.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// std::from_chars ignores the locale and may stop early, so the end pointer must reach the end of
// the text: "0.8x" is refused. "nan" does parse and slips past both range comparisons, which is
// why std::isfinite is needed.
std::optional<float> volume_of(std::string_view text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0 ||
        v > 1)
        return std::nullopt;
    return v;
}

// In quotes, with control bytes written as \xNN so a damaged file cannot put
// them into the log or a terminal.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the < 0x20 test; the
        // cast keeps UTF-8 text unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            // One hex digit for each half of the byte: 0x1b gives 1 and 11, written as \x1b.
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string os_error(int code) {
    return std::strerror(code);
}

// Writes all of `text` to a new file and flushes it to the disk.
std::string write_synced(const std::filesystem::path& file, const std::string& text) {
    // O_TRUNC empties a temporary file left behind by an interrupted run, so it can be reused.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + file.string() + ": " + os_error(errno);
    std::string why;
    for (std::size_t done = 0; done < text.size() && why.empty();) {
        // write may take fewer bytes than offered. If 60 of 100 are taken, the next round offers
        // the remaining 40.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 sets no errno and would keep the loop going forever, so it is reported as
        // a full disk.
        if (n <= 0)
            why = "cannot write " + file.string() + ": " + os_error(n < 0 ? errno : ENOSPC);
        else
            done += static_cast<std::size_t>(n);
    }
    // The data has to be on the disk before the caller renames the file; otherwise a crash could
    // leave the real name on incomplete content.
    if (why.empty() && ::fsync(fd) != 0)
        why = "cannot flush " + file.string() + ": " + os_error(errno);
    // Closes after a failure too, so the descriptor is not leaked, but the first error is the one
    // kept.
    if (::close(fd) != 0 && why.empty())
        why = "cannot close " + file.string() + ": " + os_error(errno);
    return why;
}

}  // namespace

PreferenceRead parse_preferences(std::string_view text) {
    PreferenceRead read;
    read.found = true;
    int number = 0;
    while (!text.empty()) {
        // A last line without a newline gives npos: substr then takes the rest, and the text
        // becomes empty, which ends the loop.
        const auto eol = text.find('\n');
        const std::string_view line = trim(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        // Splits at the first equals sign, so a value may contain more of them.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            read.problems.push_back(where + quoted(line) + " is not \"name = value\"");
            continue;
        }
        const std::string_view name = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        if (name == "volume") {
            // The last line of a name decides: "volume = 0.5" followed by "volume = loud" leaves
            // the volume absent.
            read.values.volume = volume_of(value);
            if (!read.values.volume)
                read.problems.push_back(where + "volume " + quoted(value) +
                                        " is not a number from 0 to 1");
        } else if (name == "quality") {
            // Drops an earlier value, as for the volume. The name is not checked against the
            // presets here; PreferenceKeeper::apply does that.
            read.values.quality.reset();
            if (value.empty())
                read.problems.push_back(where + "quality has no name");
            else
                read.values.quality = std::string(value);
        } else {
            read.problems.push_back(where + "no setting " + quoted(name));
        }
    }
    return read;
}

PreferenceRead read_preference_file(const std::filesystem::path& file) {
    PreferenceRead read;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before `ec`, which may also be set for a missing file; the other way round, a first
    // run would be logged as a problem.
    if (status.type() == std::filesystem::file_type::not_found) return read;
    if (ec) {
        read.problems.push_back("cannot look at it: " + ec.message());
        return read;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        read.problems.push_back("it is not a file");
        return read;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before reading, so a huge file is not loaded into memory.
    if (ec || size > kMaxFileBytes) {
        read.problems.push_back(ec ? "cannot read its size: " + ec.message()
                                   : "it is " + std::to_string(size) +
                                         " bytes, too large for a preference file");
        return read;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Only `in` is tested: streaming an empty file marks `text` as failed, yet an empty file is
    // valid and holds no settings.
    if (!in && !in.eof()) {
        read.problems.push_back("cannot read it");
        return read;
    }
    return parse_preferences(text.str());
}

std::string format_preferences(const Preferences& values) {
    std::string text =
        "# haulpark desktop preferences, written by the game (volume 0 to 1, quality by name)\n";
    if (values.volume) {
        char buf[32];
        // Gives the shortest text that reads back as the same float, in any locale: 0.8f is
        // written as 0.8.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *values.volume);
        text += "volume = " + std::string(buf, ec == std::errc() ? end : buf) + "\n";
    }
    if (values.quality) text += "quality = " + *values.quality + "\n";
    return text;
}

std::string write_preference_file(const std::filesystem::path& file, const Preferences& values) {
    std::error_code ec;
    // An error here is not examined, because a folder that is still missing makes the open in
    // write_synced fail with its own message.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    // Kept in the same folder because a rename replaces a file in one step only within one file
    // system.
    temp += ".new";
    if (std::string why = write_synced(temp, format_preferences(values)); !why.empty()) {
        std::filesystem::remove(temp, ec);
        return why;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // Built before the removal below, which reuses `ec` and would overwrite the reason.
        const std::string why =
            "cannot put " + temp.string() + " in place of " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return why;
    }
    // The rename itself reaches the disk with the folder.
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
    // Best effort: the new file is already in place, so a folder that cannot be opened or flushed
    // is not reported as a failure.
    if (const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return {};
}

}  // namespace hp::frontend
