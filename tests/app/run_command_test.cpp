// `haulpark run`: refused arguments say why; a level it wins prints its line.

#include <gtest/gtest.h>

#include <sstream>

#include "app/lib/cli/run_autopilot.hpp"
#include "content/engine_setup.hpp"

namespace hp::cli {
namespace {

// Always runs against the full content folder and returns the exit code. Both strings are
// overwritten, so text from an earlier call does not linger.
int run_with(std::vector<std::string> args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    RunOptions options;
    options.content = HP_CONTENT_DIR;
    int code = run_autopilot(options, args, o, e);
    out = o.str();
    err = e.str();
    return code;
}

TEST(RunCommand, RefusesWhatItCannotDo) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // A scene is named in the option cases so that the refusal comes from the option after it, not
    // from a lack of something to run.
    const std::string level = std::string(HP_TEST_DIR) + "/scenes/autopilot/nose_in.json";
    for (const Case& c :
         {Case{{"--scene", level, "--levels", "4-2"}, "needs a range such as 0-4"},
          Case{{"--scene", level, "--level", "-1"}, "needs a whole number"},
          Case{{"--scene", level, "--seed", "x"}, "needs a whole number"},
          Case{{"--scene", level, "--fast"}, "unknown option \"--fast\""},
          Case{{"--scene", level, "--trace"}, "--trace needs a value"},
          Case{{"--scene", "/nowhere/level.json"}, "no scene /nowhere/level.json"}}) {
        std::string out, err;
        // Code 2 marks a refused command line; the tests below expect 1 when the arguments are
        // accepted but the run does not succeed.
        EXPECT_EQ(run_with(c.args, out, err), 2) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST(RunCommand, TheWholeGameNeedsItsMainMenu) {
    std::string out, err;
    RunOptions options;
    options.content = std::string(HP_TEST_DIR) + "/scenes/autopilot";  // levels, no menus
    std::ostringstream o, e;
    // Called directly because run_with would put the full content folder back in place of this
    // one.
    EXPECT_EQ(run_autopilot(options, {}, o, e), 1);
    EXPECT_NE(e.str().find("no start scene \"giris\""), std::string::npos) << e.str();
}

TEST(RunCommand, ALevelWithoutAPlaceIsNotWon) {
    std::string out, err;
    EXPECT_EQ(run_with({"--scene", "Yard"}, out, err), 1) << err;
    EXPECT_NE(out.find("level 0 (Yard): not driven: no parking place"), std::string::npos) << out;
    // A level that could not be driven still counts in the total, hence 0 of 1 and not 0 of 0.
    EXPECT_NE(out.find("0 of 1 levels won"), std::string::npos) << out;
}

}  // namespace
}  // namespace hp::cli
