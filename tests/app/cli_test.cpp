// The `haulpark` program as a person meets it: what each command prints and
// the exit status it gives.
#include "app/lib/cli/cli.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/content_command.hpp"
#include "app/lib/cli/help_text.hpp"
#include "app/lib/cli/run_autopilot.hpp"
#include "app/lib/cli/scene_lookup.hpp"
#include "app/lib/cli/window_choice.hpp"
#include "app/lib/frontend/desktop.hpp"
#include "app/lib/replay/replay_command.hpp"

namespace hp::cli {
namespace {

namespace fs = std::filesystem;

const fs::path kTests = HP_TEST_DIR;
// Built from kTests, so it must stay below it: constants of one source file are initialised in the
// order they are written.
const std::string kScenes = (kTests / "scenes" / "cli").string();  // Demo, MENU, Menu, Yard

struct Outcome {
    // In these tests 0 is a command that did its work, 2 is a command line that cannot be taken,
    // and 1 is a content folder without a scene to start.
    int code;
    std::string out, err;
};

// Calls the program's run() inside the test process, with string streams in place of the terminal.
// The arguments leave out the program's name, so the first one is the command or an option.
Outcome haulpark(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

// Sets environment variables for one test and puts them back after it.
class ScopedEnv {
  public:
    // No value means the variable is removed, which is not the same as setting it to an empty
    // string.
    void set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        // Copies the old value before the change, as the text getenv points to may not survive a
        // setenv of the same name.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        put(name, value);
    }
    ~ScopedEnv() {
        // Goes backwards so that a name set twice ends at its first saved value: with "a" outside,
        // then "b" and "c" set, the list holds "a", "b", and "a" is written last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) put(it->first, it->second);
    }

  private:
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Keeps the name as a bare pointer, so callers must pass text that outlives this object, such
    // as a literal.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct Case {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string out;  // must appear in the output ("" checks nothing)
    std::string err;  // must appear in the error output; "" means none at all
};

class ProgramTest : public testing::TestWithParam<Case> {};

TEST_P(ProgramTest, PrintsAndExits) {
    const Case& c = GetParam();
    // One folder per process: ctest runs the cases side by side.
    auto save = fs::temp_directory_path() / ("hp_cli_test." + std::to_string(getpid())) / "save.db";
    std::vector<std::string> args = c.args;
    // Added after the case's own words, so in FramesMissing and SceneMissing the option without a
    // value is followed by "--content", not by the end of the line. Help and unknown commands get
    // these options too and must answer the same.
    args.insert(args.end(), {"--content", kScenes, "--save", save.string()});
    Outcome r = haulpark(args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    // An empty expectation is strict here, unlike for the output above, where searching for ""
    // succeeds on any text. A case that expects success therefore also fails on a stray warning.
    if (c.err.empty())
        EXPECT_EQ(r.err, "");
    else
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    fs::remove_all(save.parent_path());
}

// The common start of the --frames errors. What follows depends on the mistake: an example when
// the value is missing, the quoted word when one was given. "-5" counts as a given value,
// "--headless" as a missing one.
const std::string kFramesNeed = "play: --frames needs a number of frames from 1 to 10000000";

// The refused frame counts 0 and 10000001 lie just outside the range, and the twenty nines exceed
// even 64 bits, so they must be refused and not wrap round. "yard" has one match but for case,
// "menu" has two, "Garage" has none. Runs without --scene land on Yard, which comes before Demo
// among the start scene names.
INSTANTIATE_TEST_SUITE_P(
    Cli, ProgramTest,
    testing::Values(
        Case{"FramesMissing",
             {"play", "--frames"},
             2,
             "",
             kFramesNeed + " (for example --frames 600)\n"},
        Case{"FramesThenOption",
             {"play", "--frames", "--headless"},
             2,
             "",
             kFramesNeed + " (for example"},
        Case{"FramesNegative", {"play", "--frames", "-5"}, 2, "", kFramesNeed + ", not \"-5\""},
        Case{"FramesWord", {"play", "--frames", "ten"}, 2, "", kFramesNeed + ", not \"ten\""},
        Case{"FramesTrailing", {"play", "--frames", "12x"}, 2, "", "not \"12x\""},
        Case{"FramesZero", {"play", "--frames", "0"}, 2, "", "not \"0\""},
        Case{"FramesOverCap", {"play", "--frames", "10000001"}, 2, "", "not \"10000001\""},
        Case{"FramesOverflow", {"play", "--frames", "99999999999999999999"}, 2, "", "not \"9999"},
        Case{"SceneMissing",
             {"play", "--scene"},
             2,
             "",
             "play: --scene needs a scene name (for example"},
        Case{"SceneCase",
             {"play", "--scene", "yard"},
             2,
             "",
             "play: no scene yard; did you mean Yard?\nscenes: Demo, MENU, Menu, Yard\n"},
        Case{"SceneCaseTwice",
             {"play", "--scene", "menu"},
             2,
             "",
             "no scene menu; did you mean MENU or Menu?\n"},
        Case{"SceneUnknown",
             {"play", "--scene", "Garage"},
             2,
             "",
             "no scene Garage\nscenes: Demo, MENU"},
        Case{"UnknownOption",
             {"play", "--fast"},
             2,
             "",
             "play: unknown option \"--fast\" (see haulpark help"},
        Case{"Headless",
             {"play", "--headless", "--frames", "3"},
             0,
             "ran 3 frames of scene Yard\n",
             ""},
        Case{"HeadlessScene",
             {"play", "--headless", "--frames", "2", "--scene", "Menu"},
             0,
             "ran 2 frames of scene Menu\n",
             ""},
        Case{"NoCommand", {"--headless", "--frames", "2"}, 0, "ran 2 frames of scene Yard\n", ""},
        Case{"HelpStore", {"help", "store"}, 0, std::string(kStoreHelp), ""},
        Case{"StoreHelp", {"store", "--help"}, 0, std::string(kStoreHelp), ""},
        Case{"StoreSetHelp", {"store", "set", "-h"}, 0, std::string(kStoreHelp), ""},
        Case{"PlayHelp", {"play", "--frames", "5", "--help"}, 0, std::string(kPlayHelp), ""},
        Case{"HelpScript", {"help", "script"}, 0, std::string(kScriptHelp), ""},
        Case{"HelpRun", {"help", "run"}, 0, std::string(kRunHelp), ""},
        Case{"RunHelp", {"run", "--help"}, 0, std::string(kRunHelp), ""},
        Case{"HelpContent", {"help", "content"}, 0, std::string(kContentHelp), ""},
        Case{"MainHelp", {"--help"}, 0, std::string(kMainHelp), ""},
        Case{"HelpUnknown",
             {"help", "drive"},
             2,
             "",
             "haulpark help: no command \"drive\"; the commands are"},
        Case{"UnknownCommand",
             {"drive"},
             2,
             "",
             "haulpark: unknown command \"drive\"; the commands are"},
        Case{"ScriptNoFile", {"script"}, 2, "", "script: name at least one scenario script\n"}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// The parameterised cases run as the suite Cli/ProgramTest, so this plain suite of the same name
// does not clash with them.
TEST(ProgramTest, OptionsOfEveryCommandNeedTheirValue) {
    for (const char* option : {"--save", "--content"}) {
        // Calls haulpark directly, without the options PrintsAndExits appends, so here the option
        // really is the last word. The error starts with "haulpark:" and not "store:", since these
        // options belong to every command.
        Outcome r = haulpark({"store", "list", option});
        EXPECT_EQ(r.code, 2) << option;
        EXPECT_NE(r.err.find(std::string("haulpark: ") + option + " needs "), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("(for example " + std::string(option)), std::string::npos);
    }
}

TEST(ProgramTest, NoStartSceneOrNoScenesAtAllSayWhatToDo) {
    TempDir tmp;
    const fs::path& dir = tmp.path();
    Outcome r = haulpark({"play", "--headless", "--content", dir.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("play: no scenes in " + dir.string() + " (name the game's content"),
              std::string::npos)
        << r.err;
    // The unnamed stream closes at the end of this statement, so the scene is on disk before the
    // next run. Its name, Lot, is none of the four start scene names, which turns "no scenes" into
    // "no start scene" and adds the list to choose from.
    std::ofstream(dir / "Lot.json") << R"({ "scene": "Lot", "objects": [] })";
    r = haulpark({"play", "--headless", "--content", dir.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(" has no start scene (giris, yard, Yard, Demo)\nscenes: Lot\n"
                         "choose one with --scene NAME\n"),
              std::string::npos)
        << r.err;
}

// Every option a help text names is used in one of its examples.
TEST(HelpTest, EveryOptionHasAnExample) {
    for (std::string_view help :
         {kMainHelp, kPlayHelp, kScriptHelp, kStoreHelp, kRunHelp, kContentHelp, kReplayHelp}) {
        auto examples_at = help.find("\nexamples:\n");
        ASSERT_NE(examples_at, std::string_view::npos) << help;
        std::string_view examples = help.substr(examples_at);
        // Looks only at the text ahead of the examples. When no "--" is left, find gives npos, the
        // largest value, which ends the loop as well.
        for (std::size_t at = help.find("--"); at < examples_at; at = help.find("--", at + 2)) {
            // Cuts the option off at whatever follows it: "[--frames N]" and "--frames," both give
            // "--frames". The newline that opens the examples heading ends the last one at the
            // latest.
            auto end = help.find_first_of(" ]\n,)", at);
            std::string option(help.substr(at, end - at));
            EXPECT_NE(examples.find(option), std::string_view::npos)
                << option << " has no example in\n"
                << help;
        }
    }
}

// Compares the fenced block character by character, so a change to kMainHelp needs the same change
// in README.md, and rewording the heading fails the test as well.
TEST(HelpTest, ReadmeSectionIsTheMainHelp) {
    std::ifstream in(kTests.parent_path() / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const std::string heading = "## The `haulpark` program\n\n```\n";
    auto at = readme.find(heading);
    ASSERT_NE(at, std::string::npos) << "README.md lost its section \"The `haulpark` program\"";
    auto start = at + heading.size();
    // The search begins after the opening fence, which is part of the heading text. The newline
    // before the closing fence falls inside the compared text, so the help must end with one.
    auto end = readme.find("```\n", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(readme.substr(start, end - start), kMainHelp)
        << "README.md's \"The `haulpark` program\" must be the output of `haulpark help`";
}

TEST(SceneLookupTest, SuggestsOnlyNamesThatDifferInCase) {
    const std::vector<std::string> names = {"Garage", "Shop", "giris"};
    EXPECT_EQ(no_such_scene("GIRIS", names),
              "no scene GIRIS; did you mean giris?\nscenes: Garage, Shop, giris");
    // A missing letter earns no suggestion, only the list, and the list keeps the order it was
    // given in.
    EXPECT_EQ(no_such_scene("Garag", names), "no scene Garag\nscenes: Garage, Shop, giris");
    EXPECT_EQ(no_such_scene("Yard", {}), "no scene Yard; there are no scenes");
    EXPECT_TRUE(same_but_for_case("Shop", names).empty());  // the name itself is no suggestion
}

struct WindowCase {
    // Filled in the order DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER; "" stands for a variable that
    // is not set.
    DisplayEnv env;
    bool headless_asked, built;
    bool window;
    std::vector<std::string> says;  // in the note; none: no note
};

TEST(WindowChoiceTest, HeadlessRunsSayWhyAndHowToGetAWindow) {
    const std::string how_x = "set DISPLAY (say DISPLAY=:0) with SDL_VIDEODRIVER unset";
    // With no driver named, either display is enough for a window. A named driver narrows that:
    // x11 needs DISPLAY even when a Wayland display is there, wayland needs WAYLAND_DISPLAY,
    // kmsdrm needs neither, and offscreen and dummy never show one. A build without a window stays
    // headless even with DISPLAY set.
    const WindowCase cases[] = {
        {{":0", "", ""}, false, true, true, {}},
        {{"", "wayland-0", ""}, false, true, true, {}},
        {{"", "", "kmsdrm"}, false, true, true, {}},
        {{"", "", ""}, true, true, false, {}},
        {{"", "", ""},
         false,
         true,
         false,
         {"play: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
          "play: running headless: 40 frames (--frames N), then it stops\n", how_x}},
        {{"", "wayland-0", "x11"}, false, true, false, {"SDL_VIDEODRIVER=x11 and DISPLAY"}},
        {{":0", "", "wayland"}, false, true, false, {"WAYLAND_DISPLAY is not set"}},
        {{":0", "", "offscreen"},
         false,
         true,
         false,
         {"play: SDL_VIDEODRIVER=offscreen shows no window\n", "40 frames",
          "unset SDL_VIDEODRIVER"}},
        {{":0", "", "dummy"}, false, true, false, {"SDL_VIDEODRIVER=dummy shows no window"}},
        {{":0", "", ""}, false, false, false, {"this build has no window", "libsdl2-dev"}},
    };
    for (const WindowCase& c : cases) {
        // The 40 is the number of frames a headless run would take, which the notes repeat.
        WindowChoice w = choose_window(c.env, c.headless_asked, c.built, 40);
        std::string env = c.env.display + "|" + c.env.wayland_display + "|" + c.env.video_driver;
        EXPECT_EQ(w.window, c.window) << env;
        // A note is due only when a window was wanted and cannot be had; opening one, or asking
        // for headless, stays silent.
        EXPECT_EQ(w.note.empty(), c.says.empty()) << env << ": " << w.note;
        for (const auto& s : c.says) EXPECT_NE(w.note.find(s), std::string::npos) << w.note;
    }
}

// The program reads the real environment: an invisible or missing display
// runs the frames headless and says so, never a window that cannot be seen.
TEST(WindowChoiceTest, InvisibleDisplayRunsHeadless) {
    // Two rounds: first no display at all, then a display that is set but a driver that draws out
    // of sight.
    for (std::optional<std::string> driver : {std::optional<std::string>(), {"offscreen"}}) {
        // Made anew in each round, so the variables are back to their outside values before the
        // next round and after a failure.
        ScopedEnv env;
        env.set("DISPLAY", driver ? std::optional<std::string>(":0") : std::nullopt);
        // Removed in both rounds, or the desktop session the tests run in could supply a display
        // and open a window.
        env.set("WAYLAND_DISPLAY", std::nullopt);
        env.set("SDL_VIDEODRIVER", driver);
        auto save =
            fs::temp_directory_path() / ("hp_cli_window." + std::to_string(getpid())) / "save.db";
        // Leaves out --headless on purpose: the program has to reach that choice from the
        // environment alone.
        Outcome r =
            haulpark({"play", "--frames", "4", "--content", kScenes, "--save", save.string()});
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.out.find("ran 4 frames of scene Yard\n"), std::string::npos) << r.out;
        // Follows the order of the program's own reasons: a build without a window says so first,
        // whatever the variables hold, so the test passes on builds with and without one.
        std::string why = !frontend::available() ? "this build has no window"
                          : driver               ? "SDL_VIDEODRIVER=offscreen shows no window"
                                                 : "no display found";
        EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("running headless: 4 frames"), std::string::npos) << r.err;
        fs::remove_all(save.parent_path());
    }
}

}  // namespace
}  // namespace hp::cli
