// `haulpark play --level N`: the level scene at level N (counted from 0, as
// the save's "TruckLevelID"), refused before the save is opened when N lies
// outside the level scene's list.

#include <gtest/gtest.h>

#include <sstream>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/cli.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace hp::cli {
namespace {

// Runs the real command line in-process and judges it by exit code, captured output and the files
// left on disk. haulpark() adds the content folder and save path to the given arguments, calls
// run() and packs the result into an Outcome. One test plays accepted levels over a single shared
// save and reads the stored level back. The other runs a table of refused arguments twice, first
// with no save and then with an existing one.
struct Outcome {
    int code;
    std::string out, err;
};

Outcome haulpark(std::vector<std::string> args, const fs::path& save,
                 const std::string& content = HP_CONTENT_DIR) {
    // These go last, so in the case that ends in a bare "--level" the word after it is
    // "--content", which must not be taken for a level number.
    args.insert(args.end(), {"--content", content, "--save", save.string()});
    std::ostringstream out, err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(PlayLevel, StartsTheLevelSceneAtThatLevel) {
    TempDir tmp;
    const auto save = tmp.path() / "save.db";
    // All three runs use the same save, so each must replace the level stored before it: 29, the
    // last level of the list, replaces 0, and then 7 replaces 29.
    for (const char* level : {"0", "29", "7"}) {
        SCOPED_TRACE(level);
        Outcome r = haulpark({"play", "--headless", "--frames", "3", "--level", level}, save);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "ran 3 frames of scene Level\n");
        Log log;
        EXPECT_EQ(SaveStore::open_file(save, log).get_int("TruckLevelID"), std::stoi(level));
    }
    // Named with the scene as well.
    Outcome r =
        haulpark({"play", "--headless", "--frames", "2", "--scene", "Level", "--level", "3"}, save);
    EXPECT_EQ(r.code, 0) << r.err;
    Log log;
    EXPECT_EQ(SaveStore::open_file(save, log).get_int("TruckLevelID"), 3);
}

// A refused level leaves no save behind, and an existing one as it was.
TEST(PlayLevel, OutsideTheListIsRefusedBeforeTheSave) {
    TempDir tmp;
    const auto save = tmp.path() / "save.db";
    const std::string no_levels = std::string(HP_TEST_DIR) + "/scenes/cli";
    struct Case {
        std::vector<std::string> args;
        std::string content;
        const char* says;
    };
    const Case cases[] = {
        {{"--level", "30"},
         HP_CONTENT_DIR,
         "level 30 is not in the level list of scene Level (levels 0 to 29)"},
        {{"--scene", "Level", "--level", "99"}, HP_CONTENT_DIR, "level 99 is not in the level"},
        {{"--level", "-1"}, HP_CONTENT_DIR, "--level needs a level number of 0 or more"},
        {{"--level", "2x"}, HP_CONTENT_DIR, "not \"2x\""},
        {{"--level", "4294967296"}, HP_CONTENT_DIR, "not \"4294967296\""},
        {{"--level"}, HP_CONTENT_DIR, "--level needs a level number"},
        {{"--level", "1"}, no_levels, "has a level list (a LevelLoader)"},
    };
    // The pass without a save has to come first, because the second pass creates the file in the
    // same folder and nothing removes it.
    for (bool existing : {false, true}) {
        std::string before;
        if (existing) {
            {
                // This block closes the store before its bytes are read, so the comparison below
                // starts from a finished file.
                Log log;
                SaveStore s = SaveStore::open_file(save, log);
                s.set_int("TruckLevelID", 5);
            }
            before = read_bytes(save);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.says);
            std::vector<std::string> args = {"play", "--headless", "--frames", "1"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            Outcome r = haulpark(args, save, c.content);
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(fs::exists(save), existing);
            // The log file would stand beside the save, so its absence shows that the refusal also
            // comes before the log is opened.
            EXPECT_FALSE(fs::exists(tmp.path() / "save.log"));
            if (existing) {
                EXPECT_EQ(read_bytes(save), before);
            }
        }
    }
}

}  // namespace
}  // namespace hp::cli
