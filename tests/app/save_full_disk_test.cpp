// A game started on a full disk that is freed while it plays: the player's
// progress in the save is never replaced by the first-run defaults the game
// would write on an empty store. The disk is a small tmpfs of its own, in a
// user and mount namespace of a child process (skipped where the system
// allows neither).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/store/store_test_support.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"
#include "platform/store/store_service.hpp"

namespace hp {
namespace {

constexpr int kSkip = 77;

bool write_file(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Mounts a tmpfs of `size` at `dir`, seen by this process only.
bool mount_small_disk(const fs::path& dir, const char* size) {
    const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    write_file("/proc/self/setgroups", "deny");
    if (!write_file("/proc/self/uid_map", "0 " + uid + " 1") ||
        !write_file("/proc/self/gid_map", "0 " + gid + " 1"))
        return false;
    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    return mount("tmpfs", dir.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
}

// Fills the disk with one file until a write fails.
void fill(const fs::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return;
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
}

int expect_int(const SaveStore& s, const char* key, int want) {
    const int got = s.get_int(key);
    if (got == want) return 0;
    std::fprintf(stderr, "%s is %d, not %d\n", key, got, want);
    return 1;
}

// The child: the save on a full disk, the game's garage (which writes the
// first-run defaults when it sees no "FirstRun"), a star won, the disk
// freed, a scene load (a checkpoint), the end of the game.
int play_on_full_disk(const fs::path& dir) {
    if (!mount_small_disk(dir, "256k")) return kSkip;
    const fs::path save = dir / "save.db";
    {
        Log log;
        SaveStore s = SaveStore::open_file(save, log);
        s.set_int("FirstRun", 3);
        s.set_int("Coins", 98765);
        s.set_int("TruckLevelNum", 12);
        s.set_int("Truck0", 3);
        if (!s.save().ok()) return 2;
    }
    fill(dir / "filler");
    {
        EngineSetup setup;
        setup.content_dir = HP_CONTENT_DIR;
        setup.scripted = true;
        auto engine = make_engine(setup);
        engine->service<StoreService>().replace(SaveStore::open_file(save, engine->log()));
        if (!save_store(*engine).waiting_for_file()) {
            std::fprintf(stderr, "the full disk did not stop the save from opening\n");
            return 3;
        }
        engine->load_scene_now("Garage");
        for (int i = 0; i < 20; ++i) engine->frame(0.02);
        save_store(*engine).set_int("Star0", 3);  // what the player did meanwhile
        fs::remove(dir / "filler");
        engine->load_scene_now("Garage");
        for (int i = 0; i < 20; ++i) engine->frame(0.02);
        if (save_store(*engine).waiting_for_file()) {
            std::fprintf(stderr, "the save did not open once the disk had room\n");
            for (const auto& line : engine->log().lines())
                std::fprintf(stderr, "%s\n", line.c_str());
            return 4;
        }
    }
    Log log;
    const SaveStore s = SaveStore::open_file(save, log);
    return expect_int(s, "Coins", 98765) + expect_int(s, "TruckLevelNum", 12) +
           expect_int(s, "FirstRun", 3) + expect_int(s, "Star0", 3);
}

TEST(SaveFullDisk, ADiskFreedDuringPlayKeepsTheProgress) {
    TempDir tmp;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(play_on_full_disk(tmp.path()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kSkip) GTEST_SKIP() << "no user and mount namespaces here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace hp
