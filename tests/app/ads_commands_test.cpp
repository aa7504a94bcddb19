// The runner's advertising commands: malformed lines are refused with their
// usage, and failed expectations say what was seen.
#include <gtest/gtest.h>

#include "app/lib/script/commands.hpp"
#include "app/lib/script/session.hpp"
#include "app/lib/script/tokenize.hpp"
#include "content/engine_setup.hpp"

namespace hp::script {
namespace {

class AdsCommands : public ::testing::Test {
  protected:
    // Uses the same engine setup as a scripted run, so the commands meet a complete engine.
    AdsCommands() {
        EngineSetup setup;
        setup.scripted = true;
        s.engine = make_engine(setup);
    }
    Session s;
    void run(const char* line) { run_command(s, tokenize(line)); }
    // Gives the message of a refused line, or an empty string when the line was accepted. Only
    // ScriptError counts as a refusal; any other exception goes on to the test.
    std::string refusal(const char* line) {
        try {
            run(line);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(AdsCommands, MalformedLinesAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"ads", "usage: ads fill|nofill|watch|skip|close"},
        {"ads show", "ads: expected fill, nofill, watch, skip or close, got \"show\""},
        {"expect ads ready",
         "expect ads: expected empty, loading, loaded or showing, got \"ready\""},
        {"expect ads-requests -1", "expect ads-requests: expected a positive integer, got \"-1\""},
        {"expect banner visible", "expect banner: expected shown or hidden, got \"visible\""},
        {"config adLoadFrames -2",
         "config adLoadFrames: expected a whole number of frames (0 or more), got \"-2\""},
    };
    for (auto [line, message] : cases) EXPECT_EQ(refusal(line), message) << line;
    // A refused line must not count as an expectation, even when it begins with "expect".
    EXPECT_EQ(s.expectations, 0);
}

TEST_F(AdsCommands, FailedExpectationsSayWhatWasSeen) {
    // This one holds, so it adds to the count but leaves no message.
    run("expect ads empty");
    run("expect ads loaded");
    run("expect ads-requests 2");
    run("expect banner shown");
    // Zero is the lowest number of frames allowed. The line is accepted and, being no expectation,
    // does not raise the count.
    run("config adLoadFrames 0");
    // Four expectations ran and three failed. A failed one is recorded and the script goes on, so
    // the messages stand in the order of the lines.
    EXPECT_EQ(s.expectations, 4);
    EXPECT_EQ(s.failure_messages,
              (std::vector<std::string>{
                  "ads (the rewarded video): expected loaded, saw empty",
                  "ads-requests (rewarded-video loads asked for): expected 2, saw 0",
                  "banner: expected shown, saw hidden (no banner view was made)",
              }));
}

}  // namespace
}  // namespace hp::script
