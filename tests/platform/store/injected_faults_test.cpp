// Disk full and I/O errors injected into write, fsync and ftruncate (the shim
// in tests/tools/fault_shim.cpp, preloaded into tests/tools/store_fault_probe.cpp):
// values saved before stay intact, a failed save is reported as failed, and
// the next save once the disk works again commits everything changed
// meanwhile.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"
#include "store_test_support.hpp"

// Seeds a save file in the test process, lets a separate probe process work on it while its system
// calls fail, then reopens the file here to see what reached the disk. The faults are confined to
// the child because only its environment carries the preload. run_probe turns the child's output
// into a Report, one picks a single value from it, and read_back gives the stored numbers. The
// order matters: the seeding store is closed before the probe starts, and the probe has ended
// before the file is read back.
extern char** environ;

namespace hp {
namespace {

// The probe's "word value" lines.
using Report = std::multimap<std::string, std::string>;

// Runs the probe to its end and returns its standard output as key and value pairs, plus an "exit"
// entry. That entry is the exit code, or "spawn" when the probe could not be started or did not
// exit normally. If no pipe can be made the report is empty, so a check for exit "0" still fails.
Report run_probe(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The inherited values of these two variables are dropped below, so the child sees one
    // definition of each. AddressSanitizer normally insists on being the first library loaded,
    // which a preloaded shim breaks, hence the link order option.
    std::vector<std::string> env = {std::string("LD_PRELOAD=") + HP_FAULT_SHIM,
                                    "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (!v.starts_with("LD_PRELOAD=") && !v.starts_with("ASAN_OPTIONS=")) env.push_back(v);
    }
    std::vector<std::string> argv = {HP_FAULT_PROBE};
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers refer into the strings themselves, so argv and env must stay alive and
    // unchanged until posix_spawn returns. Both arrays need the closing null.
    auto c_strings = [](std::vector<std::string>& v) {
        std::vector<char*> p;
        for (auto& s : v) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    auto argp = c_strings(argv);
    auto envp = c_strings(env);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, HP_FAULT_PROBE, &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go before the loop below: read reports end of file only when
    // no write end is open, so keeping it would hang the test.
    close(out[1]);
    std::string text;
    char buf[4096];
    // Drain the pipe before waiting. A probe with more output than the pipe holds would block on
    // writing while the parent blocked in waitpid.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    Report r;
    r.emplace("exit", rc == 0 && WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "spawn");
    std::istringstream lines(text);
    // Only the first space splits a line, so "log disk full" becomes key "log" with value "disk
    // full". A line without a space gets an empty value.
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        r.emplace(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    return r;
}

// A missing key gives "(none)", which differs from a key present with an empty value.
std::string one(const Report& r, const std::string& key) {
    const auto it = r.find(key);
    return it == r.end() ? "(none)" : it->second;
}

struct Saved {
    int a, b, c, base;
};

// A default of -1 tells a missing value from the small positive numbers these tests store.
Saved read_back(const fs::path& file) {
    Log log;
    SaveStore s = SaveStore::open_file(file, log);
    return {s.get_int("A", -1), s.get_int("B", -1), s.get_int("C", -1), s.get_int("Base", -1)};
}

TEST(InjectedFaults, OldValuesStayNextSaveCommitsAll) {
    // A single case may pass with its save done or failed, so these totals, checked after the
    // loops, prove that some faults really took effect.
    int failures_reported = 0, disk_full_at_open = 0;
    for (const char* op : {"write", "fsync", "ftruncate"}) {
        for (int error : {ENOSPC, EIO}) {
            for (const char* point : {"open", "save"}) {
                for (long after : {0L, 1L, 3L, 8L, 13L}) {
                    for (const char* mode : {"crash", "recover"}) {
                        const std::string name = std::string(op) + "/" + std::to_string(error) +
                                                 "/" + point + "/" + std::to_string(after) + "/" +
                                                 mode;
                        SCOPED_TRACE(name);
                        TempDir dir;
                        const fs::path file = dir.path() / "save.db";
                        {
                            // The inner scope closes the store before the probe opens the same
                            // file. A and B start at 1, so a later 2 can only come from the probe.
                            Log log;
                            SaveStore s = SaveStore::open_file(file, log);
                            s.set_int("Base", 7);
                            s.set_int("A", 1);
                            s.set_int("B", 1);
                        }
                        const Report r = run_probe({file.string(), point, op, std::to_string(after),
                                                    std::to_string(error), mode});
                        ASSERT_EQ(one(r, "exit"), "0");
                        const bool first_saved = one(r, "first") == "saved";
                        failures_reported += !first_saved;
                        if (!first_saved) {
                            EXPECT_NE(one(r, "first_cause"), "saved");
                        }
                        // A full disk met by write (an fsync failure's errno is not kept).
                        if (!first_saved && error == ENOSPC && op == std::string("write")) {
                            EXPECT_EQ(one(r, "first_cause"), "disk full");
                        }
                        // The probe may log several lines, which is why the report is a multimap
                        // and all "log" entries are walked here.
                        for (auto [it, end] = r.equal_range("log"); it != end; ++it) {
                            EXPECT_EQ(it->second.find("moved it aside"), std::string::npos)
                                << it->second;
                            if (error == ENOSPC && point == std::string("open") &&
                                it->second.find("disk full") != std::string::npos)
                                ++disk_full_at_open;
                        }
                        EXPECT_TRUE(damaged_files(dir.path()).empty());

                        const Saved got = read_back(file);
                        EXPECT_EQ(got.base, 7);
                        if (std::string(mode) == "recover") {
                            EXPECT_EQ(one(r, "second"), "saved");
                            EXPECT_EQ(one(r, "unsaved"), "0");
                            // Changes made before the file could be read give way to it.
                            const int expected = one(r, "unread") == "1" ? 1 : 2;
                            EXPECT_EQ(got.a, expected);
                            EXPECT_EQ(got.b, expected);
                            // C is not in the seeded file, so no stored value can displace the
                            // probe's 3, even where A and B fall back to 1.
                            EXPECT_EQ(got.c, 3);
                        } else {
                            // All or nothing, and the report says which: a save
                            // reported done is on disk, and one reported failed is
                            // not (a failed fsync whose commit landed is saved).
                            EXPECT_EQ(got.a, got.b);
                            // 1 is the seeded value and 2 the probe's; -1 would mean the old value
                            // was lost.
                            EXPECT_TRUE(got.a == 1 || got.a == 2) << got.a;
                            EXPECT_EQ(got.a, first_saved ? 2 : 1);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(failures_reported, 0);
    EXPECT_GT(disk_full_at_open, 0);
}

// A -shm (or -wal) left by another user that this process cannot write
// makes every write fail with "readonly database": that shows at open.
TEST(InjectedFaults, AnUnwritableShmIsReportedAtOpen) {
    for (const char* suffix : {"-shm", "-wal"}) {
        SCOPED_TRACE(suffix);
        TempDir dir;
        const fs::path file = dir.path() / "save.db";
        {
            Log log;
            SaveStore s = SaveStore::open_file(file, log);
            s.set_int("Base", 7);
        }
        // The file is planted after the store has closed, so it is already there when the probe
        // opens the database.
        write_bytes(fs::path(file.string() + suffix), "");  // stale, not ours to write
        const Report r = run_probe(
            {file.string(), "open", std::string("open-rw:") + suffix, "0", "0", "recover"});
        EXPECT_EQ(one(r, "waiting"), "1");
        EXPECT_NE(one(r, "log").find("no permission to write"), std::string::npos) << one(r, "log");
        // The first save fails and the second succeeds within one probe run, so the store must
        // keep C pending in between for it to be read back as 3.
        EXPECT_EQ(one(r, "first"), "failed");
        EXPECT_EQ(one(r, "second"), "saved");
        const Saved got = read_back(file);
        EXPECT_EQ(got.base, 7);
        EXPECT_EQ(got.c, 3);
        EXPECT_TRUE(damaged_files(dir.path()).empty());
    }
}

}  // namespace
}  // namespace hp
