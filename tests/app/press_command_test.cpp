// What `press`, `expect on-screen|off-screen` and `autopilot` say when they
// cannot do what the line asks: the buttons a click reaches, what covers the
// one asked for, the texts that are on the screen instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/script/runner.hpp"

namespace hp::script {
namespace {

// Writes one failing script per case, runs it through a Runner and looks for the expected message
// in the output. Each script starts by loading the same scene, and its later lines set up the
// situation that the last line then fails in. Messages are matched as parts of the output, so a
// case may name just the piece it cares about.
TEST(PressCommand, FailuresNameWhatAPlayerWouldSee) {
    TempDir tmp;
    const std::string load = "load " + std::string(HP_TEST_DIR) + "/scenes/app/press.json\n";
    struct Case {
        const char* script;
        const char* message;
    };
    // A centre comes from the rectangle: moving "Shop" to 1250,100 with size 200,60 gives 1250 +
    // 100 = 1350 and 100 + 30 = 130, which lies off the screen. Switching on Canvas/Dialog or
    // Canvas/Cover puts a blocker over a button that was reachable before. The last case loads
    // Level in place of the first scene, since autopilot needs a level it can drive.
    const Case cases[] = {
        {"press \"Take\"",
         "press \"Take\": 3 buttons read it: Canvas/Top(1060, 630), Canvas/RowLeft(160, 130), "
         "Canvas/RowRight(360, 130); add N to pick one"},
        {"press \"Take\" 4", "press \"Take\" 4: only 3 buttons a click reaches read it"},
        {"press \"Take\" 0", "press: N counts from 1, got 0"},
        {"press \"Nothing\"",
         "no button a click reaches reads \"Nothing\" (buttons a click reaches: \"Take\", "
         "\"Play\", \"Garage\", \"Shop\")"},
        {"call Utility MainUtility.SetTrue @Canvas/Dialog\npress \"Play\"",
         "(buttons a click reaches: \"Yes\"); Canvas/Play reads it, but a click at its centre "
         "(640, 430) reaches Canvas/Dialog/Dim (a blocker)"},
        {"call Utility MainUtility.SetTrue @Canvas/Cover\npress \"Shop\"",
         "Canvas/Shop reads it, but a click at its centre (1000, 130) reaches Canvas/Cover (a "
         "blocker)"},
        {"set Canvas/Shop RectTransform.rect 1250,100,200,60\npress \"Shop\"",
         "reaches nothing (its centre 1350, 130 is off the screen)"},
        {"expect on-screen \"Below the screen\"",
         "on-screen \"Below the screen\": expected a text on the screen showing it, saw only "
         "\"Play\", \"Garage\", \"Pick a truck\""},
        {"expect off-screen \"Play\"",
         "off-screen \"Play\": expected no text on the screen showing it, saw Canvas/Play/Label "
         "shows it"},
        {"autopilot", "autopilot: not driven:"},
        {"store int TruckLevelID 0\nload Level\nframes 20\n"
         "call Levels/L00/Shell/Manager ParkingManager.TimeFailed\nautopilot",
         "autopilot: lost, collisions 0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto file = tmp.path() / ("case" + std::to_string(n++) + ".hps");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the runner opens it.
        std::ofstream(file) << load << c.script << "\n";
        std::ostringstream out;
        // A new Runner for each case keeps a dialog or cover switched on by one script from
        // affecting the next.
        Runner runner({HP_CONTENT_DIR}, out);
        const std::filesystem::path files[] = {file};
        EXPECT_EQ(runner.run(files), 1);
        EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace hp::script
