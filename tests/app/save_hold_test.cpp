// One game per save: while a game plays on a save, a second game and every
// store write on it are refused with the holder named; readers go on, and a
// game that dies lets go of its save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/cli.hpp"
#include "platform/store/save_hold.hpp"

namespace hp::cli {
namespace {

using namespace std::chrono_literals;

struct Result {
    int code;
    std::string out, err;
};

Result haulpark(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(SaveHold, ASecondGameOrStoreWriteIsRefusedDuringPlay) {
    TempDir tmp;
    const std::string save = (tmp.path() / "save.db").string();
    ASSERT_EQ(haulpark({"store", "--save", save, "set", "int", "TotalPassed", "3"}).code, 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        haulpark({"play", "--headless", "--frames", "10000000", "--save", save, "--content",
                  HP_CONTENT_DIR});
        _exit(0);
    }
    std::optional<std::string> holder;
    for (int i = 0; i < 3000 && !holder; ++i) {
        std::this_thread::sleep_for(10ms);
        holder = save_holder(save);
    }
    ASSERT_TRUE(holder.has_value());
    const std::string named = "in use by process " + std::to_string(game) + " (haulpark play)";
    EXPECT_EQ(*holder, "process " + std::to_string(game) + " (haulpark play)");

    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case refused[] = {
        {{"play", "--headless", "--frames", "5"}, "play: the save "},
        {{"run", "--scene", "Yard"}, "run: the save "},
        {{"store", "set", "int", "TotalPassed", "6"}, "store set: not saved: the save "},
        {{"store", "erase", "TotalPassed"}, "store erase: not saved: the save "},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--save", save, "--content", HP_CONTENT_DIR});
        const Result r = haulpark(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
    }
    // Readers need no hold.
    EXPECT_EQ(haulpark({"store", "--save", save, "get", "TotalPassed"}).out, "int\t3\n");
    EXPECT_EQ(haulpark({"store", "--save", save, "list"}).code, 0);

    // A game that dies lets go of the save at once.
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_FALSE(save_holder(save).has_value());
    EXPECT_EQ(haulpark({"store", "--save", save, "set", "int", "TotalPassed", "6"}).code, 0);
    EXPECT_EQ(haulpark({"store", "--save", save, "get", "TotalPassed"}).out, "int\t6\n");
}

}  // namespace
}  // namespace hp::cli
