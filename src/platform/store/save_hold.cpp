#include "platform/store/save_hold.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace hp {

namespace {

// "process 12345 (haulpark play)" from the lock file's text. A holder
// writes its name just after it took the lock: an empty file is read again
// for a moment.
std::string holder_text(int fd) {
    char buf[256];
    std::string text;
    for (int tries = 0; tries < 20 && text.empty(); ++tries) {
        if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        text.assign(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
    const auto space = text.find(' ');
    if (text.empty()) return "another process";
    if (space == std::string::npos) return "process " + text;
    return "process " + text.substr(0, space) + " (" + text.substr(space + 1) + ")";
}

bool locked_by_other(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EAGAIN);
}

}  // namespace

std::filesystem::path SaveHold::lock_path(const std::filesystem::path& save) {
    return save.string() + ".lock";
}

SaveHold::Taken SaveHold::take(const std::filesystem::path& save, std::string_view who,
                               std::chrono::milliseconds wait) {
    std::error_code ec;
    if (const auto dir = save.parent_path(); !dir.empty())
        std::filesystem::create_directories(dir, ec);
    const std::filesystem::path lock = lock_path(save);
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool writable = fd >= 0;
    // A read-only folder or file: no game can write this save, so there is
    // nothing to keep apart, but a holder that made the file earlier still counts.
    if (!writable) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {SaveHold(-1), {}};
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (locked_by_other(fd)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            std::string refusal = "the save " + save.string() + " is in use by " + holder_text(fd);
            ::close(fd);
            return {std::nullopt, std::move(refusal)};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (writable) {
        const std::string text = std::to_string(::getpid()) + " " + std::string(who) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = ::pwrite(fd, text.data(), text.size(), 0);
        }
    }
    return {SaveHold(fd), {}};
}

SaveHold::SaveHold(SaveHold&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SaveHold& SaveHold::operator=(SaveHold&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

SaveHold::~SaveHold() {
    // Closing the only descriptor lets go of the lock; the file stays for the next holder.
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> save_holder(const std::filesystem::path& save) {
    const int fd = ::open(SaveHold::lock_path(save).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> holder;
    if (locked_by_other(fd))
        holder = holder_text(fd);
    else
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return holder;
}

}  // namespace hp
