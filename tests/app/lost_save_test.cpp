// A game whose changes could not reach its save says so on standard error
// and exits non-zero, whether the level was won or not.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/store/private_mounts.hpp"
#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/cli.hpp"

namespace hp::cli {
namespace {

struct Result {
    int code;
    std::string out, err;
};

Result haulpark(std::vector<std::string> args) {
    args.insert(args.end(), {"--content", HP_CONTENT_DIR});
    std::ostringstream out, err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

const std::string kLevel = std::string(HP_TEST_DIR) + "/scenes/autopilot/nose_in.json";

TEST(LostSave, AGameWhoseSaveCouldNotBeWrittenFails) {
    TempDir tmp;
    std::ofstream(tmp.path() / "plain") << "a file where the save's folder should be";
    const std::string save = (tmp.path() / "plain" / "save.db").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        // The garage writes the first-run defaults; the level run wins its level.
        {{"play", "--headless", "--frames", "20", "--scene", "Garage", "--save", save}, "play: "},
        {{"run", "--scene", kLevel, "--save", save}, "run: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Result r = haulpark(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(" change(s) could not be saved to " + save + " before exit"),
                  std::string::npos)
            << r.err;
    }
    // With a save that works, the same level run is a success.
    const Result r = haulpark({"run", "--scene", kLevel, "--save", (tmp.path() / "s.db").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

// In a child with a mount namespace of its own: the save's folder mounted
// read-only, then a level won on it.
int win_on_read_only_save(const fs::path& dir) {
    const std::string save = (dir / "save.db").string();
    if (haulpark({"store", "--save", save, "set", "int", "Coins", "98765"}).code != 0) return 2;
    if (!enter_private_mounts() || !make_read_only(dir)) return kNoPrivateMounts;
    const Result r = haulpark({"run", "--scene", kLevel, "--save", save});
    if (r.code != 1) std::fprintf(stderr, "%s", r.err.c_str());
    if (r.out.find("1 of 1 levels won") == std::string::npos) return 3;
    if (r.err.find("could not be saved") == std::string::npos) return 4;
    // The save is read, not reset: the coins won are added to the saved ones.
    if (r.err.find("no permission to write the save") == std::string::npos) return 5;
    const Result coins = haulpark({"store", "--save", save, "get", "Coins"});
    if (coins.out != "int\t98765\n") return 6;
    return r.code == 1 ? 0 : 7;
}

TEST(LostSave, AWinOnAReadOnlySaveIsReported) {
    TempDir tmp;
    const int status = exit_status_in_child([&] { return win_on_read_only_save(tmp.path()); });
    if (status == kNoPrivateMounts) GTEST_SKIP() << "no user and mount namespaces here";
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace hp::cli
