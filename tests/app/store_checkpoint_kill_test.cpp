// A level won and then the process killed: the store's own checkpoints have
// put the win in the save file, although no game code flushed it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/script/commands.hpp"
#include "app/lib/script/session.hpp"
#include "app/lib/script/tokenize.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace hp::script {
namespace {

using namespace std::chrono_literals;

// The whole attempt of tests/scenarios/level/full_attempt.hps, up to the win.
const char* const kWin[] = {
    "store int TruckLevelNum 1",
    "store int Coins 1000",
    "load ../../scenes/level/parking_level.json",
    "frames 1",
    "trigger enter Park/P1 Truck",
    "trigger enter Park/P2 Truck",
    "trigger enter Park/P3 Trailer",
    "trigger enter Park/P4 Trailer",
    "trigger enter Park/EndFront Truck/Front",
    "trigger enter Park/EndBack Truck/Back",
    "frames 1",
    "seconds 4.5",
    "expect store int Coins 1300",
};

enum class After { NextSceneLoad, RealTime };

// The child: plays to the win on a save file, tells the parent, and goes on
// as a player would until it is killed. Never returns.
[[noreturn]] void play_and_wait(const fs::path& save, After after, int ready) {
    Session s;
    s.dir = fs::path(HP_TEST_DIR) / "scenarios" / "level";
    s.content_dir = HP_CONTENT_DIR;
    EngineSetup setup;
    setup.content_dir = s.content_dir;
    setup.scripted = true;
    s.engine = make_engine(setup);
    std::vector<std::string> lines = {"store-file " + save.string()};
    lines.insert(lines.end(), std::begin(kWin), std::end(kWin));
    if (after == After::NextSceneLoad) {
        lines.push_back("click Canvas/FinishMenu/Next");
        lines.push_back("frames 1");
    }
    try {
        for (const auto& text : lines) run_command(s, tokenize(text));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child: %s\n", e.what());
        _exit(3);
    }
    const char ok = s.failures == 0 ? 'y' : 'n';
    if (write(ready, &ok, 1) != 1) _exit(4);
    for (;;) {
        // Frames at 50 a second of real time, or none at all after the load.
        if (after == After::RealTime) step_frames(s, 1);
        std::this_thread::sleep_for(20ms);
    }
}

TEST(StoreCheckpointKill, WinSavedByNextSceneLoadOrTwoSeconds) {
    for (After after : {After::NextSceneLoad, After::RealTime}) {
        SCOPED_TRACE(after == After::NextSceneLoad ? "next scene load" : "3 s of real time");
        TempDir tmp;
        const fs::path save = tmp.path() / "save.db";
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            play_and_wait(save, after, ready[1]);
        }
        close(ready[1]);
        char ok = 0;
        const bool won = read(ready[0], &ok, 1) == 1 && ok == 'y';
        close(ready[0]);
        if (won && after == After::RealTime) std::this_thread::sleep_for(3s);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(won);
        ASSERT_TRUE(WIFSIGNALED(status));

        Log log;
        SaveStore s = SaveStore::open_file(save, log);
        EXPECT_EQ(s.get_int("Coins"), 1300);
        EXPECT_EQ(s.get_int("Star0"), 3);
        EXPECT_EQ(s.get_int("TotalPassed"), 1);
        if (after == After::NextSceneLoad) {
            // Continuing also played into the next level.
            EXPECT_EQ(s.get_int("TruckLevelID"), 1);
            EXPECT_EQ(s.get_int("TruckLevelNum"), 3);
        } else {
            EXPECT_EQ(s.get_int("TruckLevelNum"), 2);
        }
    }
}

}  // namespace
}  // namespace hp::script
