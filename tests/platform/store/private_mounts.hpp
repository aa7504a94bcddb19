#pragma once

// Mounts for the save store's tests, made in a forked child that enters a
// user and mount namespace of its own: a small disk that can be filled, a
// folder made read-only. Nothing is seen outside the child.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace hp {

// The exit status of a child that could not enter its namespaces: the test skips.
inline constexpr int kNoPrivateMounts = 77;

// Runs `body` in a forked child and gives its exit status (-1 when the fork
// failed or the child did not exit normally).
template <class Body>
int exit_status_in_child(Body&& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) _exit(body());
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline bool write_proc_file(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Only in a single-threaded process (a forked child): mounts made after this
// are this process's own. False where the system allows no such namespaces.
inline bool enter_private_mounts() {
    const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    write_proc_file("/proc/self/setgroups", "deny");
    if (!write_proc_file("/proc/self/uid_map", "0 " + uid + " 1") ||
        !write_proc_file("/proc/self/gid_map", "0 " + gid + " 1"))
        return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A tmpfs of `size` ("256k") over `dir`.
inline bool mount_small_disk(const std::filesystem::path& dir, const char* size) {
    return mount("tmpfs", dir.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
}

// `dir` as it is, read-only from now on.
inline bool make_read_only(const std::filesystem::path& dir) {
    return mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Fills the disk `file` is on with that one file, until a write fails.
inline void fill_disk(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return;
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
}

}  // namespace hp
