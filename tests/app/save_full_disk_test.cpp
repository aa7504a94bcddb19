// A game started on a full disk that is freed while it plays: the player's
// progress in the save is never replaced by the first-run defaults the game
// would write on an empty store. The disk is a small tmpfs of its own, in a
// user and mount namespace of a child process (skipped where the system
// allows neither).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../platform/store/private_mounts.hpp"
#include "../platform/store/store_test_support.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"
#include "platform/store/store_service.hpp"

namespace hp {
namespace {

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
    if (!enter_private_mounts() || !mount_small_disk(dir, "256k")) return kNoPrivateMounts;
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
    fill_disk(dir / "filler");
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
    const int status = exit_status_in_child([&] { return play_on_full_disk(tmp.path()); });
    if (status == kNoPrivateMounts) GTEST_SKIP() << "no user and mount namespaces here";
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace hp
