// A save that cannot be written is still read: on a read-only folder or
// mount, on a full disk, with or without a -wal left by a crash. Each case
// runs in a child with mounts of its own (skipped where the system allows
// none).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "private_mounts.hpp"
#include "store_test_support.hpp"

namespace hp {
namespace {

enum class Disk { ReadOnly, Full };

// Coins 5 saved and closed; with `crash_after`, Coins 7 saved by a process
// that dies before it closes, so that it lives only in the -wal.
void make_save(const fs::path& save, bool crash_after) {
    {
        Log log;
        SaveStore s = SaveStore::open_file(save, log);
        s.set_int("Coins", 5);
    }
    if (!crash_after) return;
    const pid_t child = fork();
    if (child == 0) {
        Log log;
        SaveStore s = SaveStore::open_file(save, log);
        s.set_int("Coins", 7);
        _exit(s.save().ok() ? 0 : 1);
    }
    waitpid(child, nullptr, 0);
    fs::remove(save.string() + "-shm");  // a -wal alone, as some crashes leave it
}

int read_where_nothing_can_be_written(const fs::path& dir, Disk disk, bool with_wal) {
    if (!enter_private_mounts()) return kNoPrivateMounts;
    if (disk == Disk::Full && !mount_small_disk(dir, "256k")) return kNoPrivateMounts;
    const fs::path save = dir / "save.db";
    make_save(save, with_wal);
    if (with_wal && !fs::exists(save.string() + "-wal")) return 2;
    if (disk == Disk::ReadOnly && !make_read_only(dir)) return kNoPrivateMounts;
    if (disk == Disk::Full) fill_disk(dir / "filler");
    const int coins = with_wal ? 7 : 5;

    const SqliteBackend::ReadResult read = SqliteBackend::read(save);
    if (!read.ok || read.entries.size() != 1 || read.entries[0].value != StoreValue(coins)) {
        std::fprintf(stderr, "read: %s\n", read.ok ? "other values" : read.error.c_str());
        return 3;
    }
    Log log;
    SaveStore s = SaveStore::open_file(save, log);
    if (!s.waiting_for_file() || s.file_unread() || s.get_int("Coins") != coins) {
        for (const auto& line : log.lines()) std::fprintf(stderr, "%s\n", line.c_str());
        return 4;
    }
    return 0;
}

TEST(ReadOnlySave, IsReadWhereNothingCanBeWritten) {
    for (const Disk disk : {Disk::ReadOnly, Disk::Full}) {
        for (const bool with_wal : {false, true}) {
            SCOPED_TRACE(std::string(disk == Disk::ReadOnly ? "read-only mount" : "full disk") +
                         (with_wal ? ", a -wal left by a crash" : ""));
            TempDir tmp;
            const int status = exit_status_in_child(
                [&] { return read_where_nothing_can_be_written(tmp.path(), disk, with_wal); });
            if (status == kNoPrivateMounts) GTEST_SKIP() << "no user and mount namespaces here";
            EXPECT_EQ(status, 0);
        }
    }
}

}  // namespace
}  // namespace hp
