// A save file that is busy, out of reach or half moved is never taken for a
// damaged one, and a session that could not open it keeps trying.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"
#include "platform/store/set_aside.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "store_test_support.hpp"

namespace hp {
namespace {

using namespace std::chrono_literals;

// Another program's connection holding the save's write lock.
class WriteLock {
  public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first write, so the save is already locked when the constructor returns.
    explicit WriteLock(const fs::path& file) {
        sqlite3* raw = nullptr;
        sqlite3_open(file.c_str(), &raw);
        db_.reset(raw);
        sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    // Ends the empty transaction and with it the lock; the connection itself stays open.
    void release() { sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr); }

  private:
    SqliteBackend::DbPtr db_;
};

class SaveFileFaults : public ::testing::Test {
  protected:
    // No save() is needed: the store goes out of scope here, which writes both values and closes
    // the file. Each test thus starts from a healthy save that nobody holds open. The local log
    // keeps this setup out of log_, which some tests expect to be empty.
    SaveFileFaults() {
        Log log;
        SaveStore s = SaveStore::open_file(file_, log);
        s.set_int("Coins", 1234);
        s.set_string("Truck", "red");
    }

    TempDir dir_;
    // Initialised from dir_, so it must stay declared after it.
    fs::path file_ = dir_.path() / "save.db";
    Log log_;
};

TEST_F(SaveFileFaults, ALockReleasedWithinTheWaitIsWaitedFor) {
    WriteLock lock(file_);
    std::thread releaser([&] {
        std::this_thread::sleep_for(300ms);
        lock.release();
    });
    SaveStore s = SaveStore::open_file(file_, log_);
    // Joined before lock goes out of scope, since the thread uses it by reference; destroying a
    // thread that is still joinable would also end the program.
    releaser.join();
    EXPECT_FALSE(s.waiting_for_file());
    EXPECT_EQ(s.get_int("Coins"), 1234);
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

TEST_F(SaveFileFaults, ASaveLockedAtStartUpIsOpenedAtALaterSave) {
    WriteLock lock(file_);
    // Nobody releases the lock during this call, so the wait runs out and the session starts
    // without the file's contents.
    SaveStore s = SaveStore::open_file(file_, log_);
    EXPECT_TRUE(s.waiting_for_file());
    EXPECT_TRUE(damaged_files(dir_.path()).empty());
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("locked by another program"), std::string::npos)
        << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find("left as it is"), std::string::npos);

    s.set_int("LevelXP", 7);
    s.set_string("Truck", "blue");
    const SaveResult busy = s.save();
    EXPECT_EQ(busy.status, SaveResult::Status::Failed);
    EXPECT_EQ(busy.failure, SaveFailure::Busy);
    // LevelXP and Truck are both still pending, so the failed save dropped nothing.
    EXPECT_EQ(s.unsaved_changes(), 2u);

    lock.release();
    s.set_int("Stars", 3);  // changed meanwhile
    const SaveResult saved = s.save();
    EXPECT_EQ(saved.status, SaveResult::Status::Saved);
    // The two changes held back by the lock plus Stars make three.
    EXPECT_EQ(saved.changes, 3u);
    EXPECT_FALSE(s.waiting_for_file());
    // Keys of the file this session never touched are read in; its own win.
    EXPECT_EQ(s.get_int("Coins"), 1234);
    EXPECT_EQ(s.get_string("Truck"), "blue");

    // A second store reads the file itself, so these values cannot come from the memory of the
    // first.
    Log again;
    SaveStore reopened = SaveStore::open_file(file_, again);
    EXPECT_EQ(reopened.get_int("Coins"), 1234);
    EXPECT_EQ(reopened.get_int("LevelXP"), 7);
    EXPECT_EQ(reopened.get_int("Stars"), 3);
    EXPECT_EQ(reopened.get_string("Truck"), "blue");
}

// Another process holding the save's lock until told to let go: a plain
// write lock (readers go on), or an exclusive one that stops readers too.
class LockingProcess {
  public:
    LockingProcess(const fs::path& file, bool exclusive) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(go[1]);
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            const char* lock =
                exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;" : "BEGIN IMMEDIATE;";
            const bool held = sqlite3_exec(db, lock, nullptr, nullptr, nullptr) == SQLITE_OK;
            const char ok = held ? 'y' : 'n';
            char unused = 0;
            if (write(ready[1], &ok, 1) != 1 || read(go[0], &unused, 1) < 0) _exit(2);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(held ? 0 : 1);
        }
        close(ready[1]);
        close(go[0]);
        go_ = go[1];
        char ok = 0;
        held_ = read(ready[0], &ok, 1) == 1 && ok == 'y';
        close(ready[0]);
    }
    ~LockingProcess() { release(); }
    bool held() const { return held_; }
    void release() {
        if (go_ >= 0) close(go_);  // the child reads end-of-file and lets go
        go_ = -1;
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int go_ = -1;
    bool held_ = false;
};

// A game started while another process holds its save must not take its
// first-run defaults for the player's progress: the values it saves later
// never replace the file's with ones it wrote before it had read them.
TEST_F(SaveFileFaults, AStartOnALockedSaveNeverResetsProgress) {
    {
        SaveStore s = SaveStore::open_file(file_, log_);
        s.set_int("Coins", 98765);
        s.set_int("TruckLevelNum", 12);
        s.set_int("FirstRun", 3);
    }
    for (const bool exclusive : {false, true}) {
        SCOPED_TRACE(exclusive ? "exclusive lock: nothing can be read" : "write lock");
        Log log;
        LockingProcess other(file_, exclusive);
        ASSERT_TRUE(other.held());
        SaveStore s = SaveStore::open_file(file_, log);
        EXPECT_TRUE(s.waiting_for_file());
        // With a write lock the file is read read-only at once.
        EXPECT_EQ(s.file_unread(), exclusive);
        EXPECT_EQ(s.get_int("Coins"), exclusive ? 0 : 98765);
        // The game's first start, as its menu writes it when "FirstRun" is not 3.
        if (s.get_int("FirstRun") != 3) {
            s.set_int("FirstRun", 3);
            s.set_int("Coins", 1400);
            s.set_int("TruckLevelNum", 1);
        }
        s.set_int(exclusive ? "Star1" : "Star0", 3);  // a win while the save was held
        EXPECT_EQ(s.save().failure, SaveFailure::Busy);
        other.release();
        EXPECT_TRUE(s.save().ok());
        EXPECT_FALSE(s.waiting_for_file());
        EXPECT_EQ(s.get_int("Coins"), 98765);

        SaveStore reopened = SaveStore::open_file(file_, log_);
        EXPECT_EQ(reopened.get_int("Coins"), 98765);
        EXPECT_EQ(reopened.get_int("TruckLevelNum"), 12);
        EXPECT_EQ(reopened.get_int(exclusive ? "Star1" : "Star0"), 3);
        bool said = false;
        for (const auto& line : log.lines())
            said = said || line.find(
                               "the save's values are kept (Coins, FirstRun, "
                               "TruckLevelNum)") != std::string::npos;
        EXPECT_EQ(said, exclusive) << ::testing::PrintToString(log.lines());
    }
}

// Four programs opening, writing and closing the same save at once: every
// open waits for the others instead of falling back to memory.
TEST_F(SaveFileFaults, WritersOpeningAtOnceAllReachTheFile) {
    constexpr int kWriters = 4, kRounds = 40;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        // Separate processes, not threads, because the save is shared between programs, each with
        // its own connection and locks.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int unsaved = 0;
            for (int round = 0; round < kRounds; ++round) {
                Log log;
                SaveStore s = SaveStore::open_file(file_, log);
                // Each child writes only its own key, so the final values do not depend on who
                // comes last: every key ends at round + 1 = 40.
                s.set_int("Writer" + std::to_string(w), round + 1);
                // Counts a round that never got the file or whose save failed. The store closes at
                // the end of each round, so closing races with the other children's opening too.
                unsaved += s.waiting_for_file() || !s.save().ok();
            }
            // _exit keeps the child from returning into the test runner, whose teardown would
            // delete the directory its siblings still use.
            _exit(unsaved == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SaveStore s = SaveStore::open_file(file_, log_);
    for (int w = 0; w < kWriters; ++w) EXPECT_EQ(s.get_int("Writer" + std::to_string(w)), kRounds);
    EXPECT_EQ(s.get_int("Coins"), 1234);
}

// Run in a child process: with only `spare` file handles left above those
// already open, opening and saving must never move the file aside.
int open_with_spare_handles(const fs::path& file, int spare) {
    int open_now = 0;
    // The iterator's own handle on the directory is counted as well, which is why one is taken off
    // below.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++open_now;
    rlimit lim{};
    getrlimit(RLIMIT_NOFILE, &lim);
    // The limit is one above the highest handle number allowed. With handles 0 to 4 open the count
    // is 6, so spare = 2 gives 6 - 1 + 2 = 7 and leaves numbers 5 and 6. The hard limit is kept,
    // so the soft one can be raised again afterwards.
    const rlimit low{static_cast<rlim_t>(open_now - 1 + spare), lim.rlim_max};
    setrlimit(RLIMIT_NOFILE, &low);
    int result = 0;
    {
        Log log;
        SaveStore s = SaveStore::open_file(file, log);
        s.set_int("Spare", spare);
        const SaveResult r = s.save();
        // Three outcomes are fine here: saved, still waiting for the file, or a failure reported
        // as out of resources. Anything else means the shortage was mistaken for another fault.
        if (!r.ok() && !s.waiting_for_file() && r.failure != SaveFailure::OutOfResources) {
            std::fprintf(stderr, "spare %d: unexpected failure: %s\n", spare, r.reason.c_str());
            result = 1;
        }
        for (const auto& line : log.lines()) {
            if (line.find("moved it aside") != std::string::npos) {
                std::fprintf(stderr, "spare %d: %s\n", spare, line.c_str());
                result = 1;
            }
        }
    }
    // Restored only after the inner block, so the store's closing also ran under the low limit.
    setrlimit(RLIMIT_NOFILE, &lim);
    return result;
}

TEST_F(SaveFileFaults, NoFileHandlesLeaveAHealthySaveInPlace) {
    for (int spare = 0; spare <= 4; ++spare) {
        SCOPED_TRACE(spare);
        // The handle limit belongs to the process, so each try gets its own child and the parent
        // can still open files for its checks.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(open_with_spare_handles(file_, spare));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(damaged_files(dir_.path()).empty());
    }
    SaveStore s = SaveStore::open_file(file_, log_);
    EXPECT_EQ(s.get_int("Coins"), 1234);
    EXPECT_EQ(s.get_string("Truck"), "red");
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveFileFaults, ASetAsideIsAllOrNothing) {
    // The empty suffix stands for the main file, so each of the three moves gets its turn to fail.
    for (const char* failing : {"-wal", "-shm", ""}) {
        SCOPED_TRACE(std::string("failing: save.db") + failing);
        TempDir dir;
        const fs::path file = dir.path() / "save.db";
        const std::vector<std::string> names = {"save.db", "save.db-wal", "save.db-shm"};
        for (const auto& n : names) write_bytes(dir.path() / n, "bytes of " + n);
        // Stands in for the real rename: the chosen source gets an I/O error and stays put, while
        // other moves really happen and would have to be undone.
        const auto rename = [&](const fs::path& from, const fs::path& to, std::error_code& ec) {
            if (from.filename().string() == "save.db" + std::string(failing))
                ec = std::make_error_code(std::errc::io_error);
            else
                fs::rename(from, to, ec);
        };
        const SetAsideResult r = set_aside(file, rename);
        EXPECT_TRUE(r.aside.empty());
        EXPECT_NE(r.error.find("Input/output error"), std::string::npos) << r.error;
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir.path()))
            left.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted before comparing; "-shm" comes
        // before "-wal".
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"save.db", "save.db-shm", "save.db-wal"}));
        for (const auto& n : names) EXPECT_EQ(read_bytes(dir.path() / n), "bytes of " + n);
    }
    // Without a failure the three move together.
    TempDir dir;
    write_bytes(dir.path() / "save.db", "main");
    // There is no -shm this time, and a missing companion must not count as a failure.
    write_bytes(dir.path() / "save.db-wal", "wal");
    const SetAsideResult r = set_aside(dir.path() / "save.db");
    ASSERT_FALSE(r.aside.empty());
    EXPECT_EQ(read_bytes(r.aside), "main");
    EXPECT_EQ(read_bytes(r.aside.string() + "-wal"), "wal");
    EXPECT_FALSE(fs::exists(dir.path() / "save.db-wal"));
}

}  // namespace
}  // namespace hp
