/*
 * Reads a whole file into a string under a byte limit, reporting failure through the result's
 * error text. The file is opened first and then judged by its descriptor, so the type and size
 * checks apply to the very file that is read. The size found there only sets the first buffer; the
 * read loop runs to end of file and enforces the limit again.
 */
#include "platform/engine/file_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace hp {

namespace {

std::string kind_of_file(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// Closes the descriptor when the read ends, however it ends.
struct Fd {
    // Negative when the open failed, and then there is nothing to close.
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string byte_count_text(std::uintmax_t bytes) {
    const char* units[] = {"bytes", "kB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes);
    std::size_t unit = 0;
    // Stops at the last unit, so huge counts stay in TB. 1536 is divided once and gives "1.5 kB".
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    char buf[32];
    if (unit == 0)
        std::snprintf(buf, sizeof buf, "%ju bytes", bytes);
    else
        std::snprintf(buf, sizeof buf, "%.4g %s", value, units[unit]);
    return buf;
}

FileText read_regular_file(const std::filesystem::path& file, std::uintmax_t max_bytes) {
    // O_NONBLOCK: opening a pipe must not wait for a writer; it is refused below.
    const Fd in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) {
        // Saved at once, since building the message may change errno. Only this failure fills
        // open_errno.
        const int error = errno;
        return {{}, std::string("cannot open the file: ") + std::strerror(error), error};
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0)
        return {{}, std::string("cannot read the file: ") + std::strerror(errno)};
    if (!S_ISREG(st.st_mode))
        return {{}, "not a regular file (" + kind_of_file(st.st_mode) + "), so it is not read"};
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    const std::string too_large = " is more than the limit of " + byte_count_text(max_bytes);
    if (size > max_bytes) return {{}, "the file's " + byte_count_text(size) + too_large};
    FileText out;
    out.text.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    for (;;) {
        // One byte past the limit is asked for, so that a file growing while
        // it is read is noticed rather than cut.
        if (done == out.text.size()) {
            if (done > max_bytes) return {{}, "the file grew while it was read and" + too_large};
            out.text.resize(
                static_cast<std::size_t>(std::min<std::uintmax_t>(max_bytes + 1, done + 65536)));
        }
        // The length is never 0 here, so a return of 0 can only mean end of file. A 10-byte file
        // fills its buffer, which grows, and the next read returns 0.
        const ssize_t n = ::read(in.fd, out.text.data() + done, out.text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {{}, std::string("cannot read the file: ") + std::strerror(errno)};
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Cuts off the unused tail the buffer was grown by.
    out.text.resize(done);
    if (done > max_bytes) return {{}, "the file grew while it was read and" + too_large};
    return out;
}

}  // namespace hp
