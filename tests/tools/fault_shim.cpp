// A file-call shim for LD_PRELOAD: makes write, fsync and ftruncate on
// regular files fail with a chosen errno after a number of calls, and opening
// a file whose name ends in a given suffix for writing fail with EACCES. The
// program it is loaded into arms and disarms it through the functions below
// (found with dlsym), so its own set-up runs unharmed.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>

namespace {

enum Op { kWrite, kSync, kTruncate, kOps };

struct Shim {
    std::atomic<bool> armed{false};
    long after[kOps] = {-1, -1, -1};  // -1: this call never fails
    std::atomic<long> calls[kOps] = {};
    std::atomic<long> failed{0};
    int error = EIO;
    char no_write_suffix[32] = {};  // opening "*suffix" for writing fails
};

Shim shim;

template <class Fn>
Fn next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

bool regular(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// True when this call is to fail (errno set).
bool inject(Op op, int fd) {
    if (!shim.armed.load() || !regular(fd)) return false;
    const long n = shim.calls[op]++;
    if (shim.after[op] < 0 || n < shim.after[op]) return false;
    ++shim.failed;
    errno = shim.error;
    return true;
}

bool refuse_open(const char* path, int flags) {
    if (!shim.armed.load() || shim.no_write_suffix[0] == '\0' || (flags & O_ACCMODE) == O_RDONLY)
        return false;
    const size_t n = strlen(path), m = strlen(shim.no_write_suffix);
    if (n < m || strcmp(path + n - m, shim.no_write_suffix) != 0) return false;
    ++shim.failed;
    errno = EACCES;
    return true;
}

int shim_open(const char* symbol, const char* path, int flags, mode_t mode) {
    if (refuse_open(path, flags)) return -1;
    return next<int (*)(const char*, int, ...)>(symbol)(path, flags, mode);
}

int op_of(const char* name) {
    if (strcmp(name, "write") == 0) return kWrite;
    if (strcmp(name, "fsync") == 0) return kSync;
    if (strcmp(name, "ftruncate") == 0) return kTruncate;
    return -1;
}

}  // namespace

extern "C" {

// From now on the call `op` ("write", "fsync", "ftruncate") fails with
// `error` once `after` of them have passed; "open-rw:SUFFIX" refuses write
// opens of names ending in SUFFIX.
__attribute__((visibility("default"))) void hp_fault_arm(const char* op, long after, int error) {
    if (strncmp(op, "open-rw:", 8) == 0) {
        strncpy(shim.no_write_suffix, op + 8, sizeof shim.no_write_suffix - 1);
    } else if (const int k = op_of(op); k >= 0) {
        shim.after[k] = after;
        shim.calls[k] = 0;
    }
    shim.error = error;
    shim.armed = true;
}

__attribute__((visibility("default"))) void hp_fault_disarm() {
    shim.armed = false;
    for (long& a : shim.after) a = -1;
    shim.no_write_suffix[0] = '\0';
}

// Calls failed since the program started.
__attribute__((visibility("default"))) long hp_fault_failed() {
    return shim.failed.load();
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* buf, size_t n) {
    if (inject(kWrite, fd)) return -1;
    return next<ssize_t (*)(int, const void*, size_t)>("write")(fd, buf, n);
}
__attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
    if (inject(kWrite, fd)) return -1;
    return next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, buf, n, at);
}
__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* buf, size_t n,
                                                        off64_t at) {
    if (inject(kWrite, fd)) return -1;
    return next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, buf, n, at);
}
__attribute__((visibility("default"))) ssize_t writev(int fd, const struct iovec* v, int n) {
    if (inject(kWrite, fd)) return -1;
    return next<ssize_t (*)(int, const struct iovec*, int)>("writev")(fd, v, n);
}
__attribute__((visibility("default"))) int fsync(int fd) {
    if (inject(kSync, fd)) return -1;
    return next<int (*)(int)>("fsync")(fd);
}
__attribute__((visibility("default"))) int fdatasync(int fd) {
    if (inject(kSync, fd)) return -1;
    return next<int (*)(int)>("fdatasync")(fd);
}
__attribute__((visibility("default"))) int ftruncate(int fd, off_t size) {
    if (inject(kTruncate, fd)) return -1;
    return next<int (*)(int, off_t)>("ftruncate")(fd, size);
}
__attribute__((visibility("default"))) int ftruncate64(int fd, off64_t size) {
    if (inject(kTruncate, fd)) return -1;
    return next<int (*)(int, off64_t)>("ftruncate64")(fd, size);
}
__attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
    va_end(ap);
    return shim_open("open", path, flags, mode);
}
__attribute__((visibility("default"))) int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
    va_end(ap);
    return shim_open("open64", path, flags, mode);
}
}
