// `haulpark run`: refused arguments say why; a level it wins prints its line.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/run_autopilot.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace hp::cli {
namespace {

// Runs the command inside the test process and hands back its exit code. Both strings are
// overwritten, not appended to, so text from an earlier call cannot satisfy a later check.
int run_with(std::vector<std::string> args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    RunOptions options;
    options.content = HP_CONTENT_DIR;
    int code = run_autopilot(options, args, o, e);
    out = o.str();
    err = e.str();
    return code;
}

// Exit code 2 stands for arguments that are refused; the tests further down expect 1 where the
// arguments are accepted but the run does not succeed.
TEST(RunCommand, RefusesWhatItCannotDo) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The scene is given as a file path here. The last case expects "AutopilotNoseIn" in the
    // message, so the name reported is not the file's own name, nose_in.json.
    const std::string level = std::string(HP_TEST_DIR) + "/scenes/autopilot/nose_in.json";
    for (const Case& c :
         {Case{{"--scene", level, "--levels", "4-2"}, "needs a range such as 0-4"},
          Case{{"--scene", level, "--level", "-1"}, "needs a whole number"},
          Case{{"--scene", level, "--seed", "x"}, "needs a whole number"},
          Case{{"--scene", level, "--fast"}, "unknown option \"--fast\""},
          Case{{"--scene", level, "--trace"}, "--trace needs a value"},
          Case{{"--scene", "/nowhere/level.json"}, "no scene /nowhere/level.json"},
          Case{{"--spawn", "first"}, "--spawn needs a whole number of 0 or more or \"all\""},
          Case{{"--truck", "-1"}, "or \"shortest\" or \"longest\", not \"-1\""},
          Case{{"--spawn"}, "--spawn needs a value"},
          Case{{"--scene", level, "--spawn", "0"},
               "level 0 of scene AutopilotNoseIn has no truck spawner (VehicleLoader)"}}) {
        std::string out, err;
        EXPECT_EQ(run_with(c.args, out, err), 2) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

// Options are checked before the save is opened: a refused run leaves no
// save behind, and an existing one exactly as it was.
TEST(RunCommand, ARefusedRunNeverTouchesTheSave) {
    TempDir tmp;
    const auto save = tmp.path() / "save.db";
    const std::string level = std::string(HP_TEST_DIR) + "/scenes/autopilot/nose_in.json";
    const std::string broken = (tmp.path() / "broken.json").string();
    // Well-formed JSON whose object name is a number, so the refusal has to come from reading the
    // scene, not from a missing file. The temporary stream closes at the end of the statement,
    // which puts the text on disk before a run reads it.
    std::ofstream(broken) << "{\"scene\": \"Broken\", \"objects\": [{\"name\": 1}]}";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Several cases are wrong only in part. In 28-30 the levels 28 and 29 exist and just the end
    // is past the list, so the whole range has to be checked before play starts. The trace path
    // lies in a folder "no" that is not created.
    const Case cases[] = {
        {{"--scene", "/nowhere/level.json"}, "no scene /nowhere/level.json"},
        {{"--scene", broken}, "no scene "},
        {{"--scene", "/dev/zero"}, "not a regular file (a character device)"},
        {{"--scene", level, "--trace", (tmp.path() / "no" / "road.csv").string()},
         "cannot write the trace"},
        {{"--level", "99"}, "level 99 is not in the level list"},
        {{"--scene", "Level", "--levels", "28-30"},
         "level 30 is not in the level list of scene Level (levels 0 to 29)"},
        {{"--levels", "0-1", "--spawn", "40"},
         "--spawn 40 is past the end: level 0 of scene Level has "},
        {{"--scene", "Level", "--truck", "99"},
         "truck 99 is not in the truck list of level 0 of scene Level"},
        {{"--spawn", "all"}, "--spawn all plays each level directly: give --scene too"},
    };
    // The pass without a save has to come first: the second pass creates save.db in the same
    // folder and nothing removes it.
    for (bool existing : {false, true}) {
        std::string before;
        if (existing) {
            {
                // The block ends the store's life before the bytes are read, so the snapshot is
                // not taken while this test still holds the save open.
                Log log;
                SaveStore s = SaveStore::open_file(save, log);
                s.set_int("Coins", 98765);
                s.set_int("TruckLevelNum", 12);
            }
            before = read_bytes(save);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.says);
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--seed", "1"});
            std::ostringstream o, e;
            RunOptions options;
            options.content = HP_CONTENT_DIR;
            options.save = save;
            EXPECT_EQ(run_autopilot(options, args, o, e), 2);
            EXPECT_NE(e.str().find(c.says), std::string::npos) << e.str();
            // The flag doubles as the expected answer: a refused run may neither create the save
            // nor remove it.
            EXPECT_EQ(fs::exists(save), existing);
            // SQLite can keep changes in a "-wal" file beside the database, so an unchanged main
            // file alone would not prove that nothing was opened or written.
            EXPECT_FALSE(fs::exists(save.string() + "-wal"));
            if (existing) {
                EXPECT_EQ(read_bytes(save), before);
            }
        }
    }
}

TEST(RunCommand, TheWholeGameNeedsItsMainMenu) {
    std::string out, err;
    RunOptions options;
    options.content = std::string(HP_TEST_DIR) + "/scenes/autopilot";  // levels, no menus
    std::ostringstream o, e;
    // An empty argument list is valid and asks for the whole game, so the missing start scene
    // gives 1, not 2.
    EXPECT_EQ(run_autopilot(options, {}, o, e), 1);
    EXPECT_NE(e.str().find("no start scene \"giris\""), std::string::npos) << e.str();
}

TEST(RunCommand, ALevelWithoutAPlaceIsNotWon) {
    std::string out, err;
    // A level that cannot be driven still counts in the total, giving "0 of 1", and makes the exit
    // code 1.
    EXPECT_EQ(run_with({"--scene", "Yard"}, out, err), 1) << err;
    EXPECT_NE(out.find("level 0 (Yard): not driven: no parking place"), std::string::npos) << out;
    EXPECT_NE(out.find("0 of 1 levels won"), std::string::npos) << out;
}

}  // namespace
}  // namespace hp::cli
