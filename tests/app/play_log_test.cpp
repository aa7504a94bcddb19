// Where `haulpark play` sends the engine log: its file beside the save, the
// terminal only with --dev, the save store's warnings to people always.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/cli.hpp"
#include "app/lib/cli/play_log.hpp"
#include "platform/engine/log.hpp"

namespace hp::cli {
namespace {

// Follows engine log lines through a PlayLog to a file beside the save, an optional terminal
// stream and a stream for people, which gets certain warnings when there is no terminal. Lines
// logged before the route exists, or before open_file succeeds, are kept and delivered late, so
// the order log, route, file loses nothing. Three tests drive PlayLog directly with string
// streams. The last two go through run() and look at what a whole play command prints and leaves
// on disk.
TEST(PlayLog, EveryLineToTheFileAndTheTerminalOnlyWhenAsked) {
    TempDir tmp;
    const auto save = tmp.path() / "saves" / "save.db";
    // Each pass has its own Log but shares the save path, so the second pass appends to the file
    // of the first.
    for (bool dev : {false, true}) {
        Log log;
        log.write("made the engine");
        log.write("content file scenes/x.json is not JSON; its scene cannot be loaded");
        std::ostringstream terminal, people;
        // Two lines are already in the log here, and the constructor has to pass them on. A null
        // terminal pointer means that no terminal is wanted.
        PlayLog route(log, dev ? &terminal : nullptr, people);
        // Before the file opens, only the terminal or people have heard.
        const std::string early =
            "made the engine\ncontent file scenes/x.json is not JSON; its scene cannot be "
            "loaded\n";
        EXPECT_EQ(terminal.str(), dev ? early : "");
        // With a terminal the warning has already been shown there, so people get nothing and no
        // line is said twice.
        EXPECT_EQ(
            people.str(),
            dev ? "" : "content file scenes/x.json is not JSON; its scene cannot be loaded\n");
        log.write("sure verildi");
        // An empty string means success. The "saves" folder does not exist on the first pass, so
        // opening has to make it as well.
        EXPECT_EQ(route.open_file(save), "");
        log.write("save store: could not save 2 changes (disk full)");
        const std::string all =
            early + "sure verildi\nsave store: could not save 2 changes (disk full)\n";
        // The file is read while the route is still alive, so lines held back in a buffer would be
        // missing here.
        const std::string file = read_bytes(log_file_of(save));
        EXPECT_TRUE(file.ends_with(" ===\n" + all)) << "flushed line by line:\n" << file;
        EXPECT_EQ(terminal.str(), dev ? all : "");
        EXPECT_EQ(people.str(),
                  dev ? ""
                      : "content file scenes/x.json is not JSON; its scene cannot "
                        "be loaded\nsave store: could not save 2 changes (disk full)\n");
        EXPECT_TRUE(log.contains("sure verildi")) << "the lines are still kept for scripts";
    }
    EXPECT_EQ(log_file_of(save), tmp.path() / "saves" / "save.log");
    // The second run appended after the first, each under its own heading.
    const std::string both = read_bytes(log_file_of(save));
    EXPECT_TRUE(both.starts_with("=== haulpark play, ")) << both;
    // Each heading has three signs in front and three behind, so two runs give 2 * 6 = 12. A third
    // heading would raise the count.
    EXPECT_EQ(std::count(both.begin(), both.end(), '='), 12) << both;
    EXPECT_LT(both.find("sure verildi"), both.rfind("=== haulpark play, ")) << both;
    EXPECT_GT(both.rfind("sure verildi"), both.rfind("=== haulpark play, ")) << both;
    EXPECT_FALSE(fs::exists(previous_log_file_of(save)));
}

TEST(PlayLog, AFileGrownTooLargeIsKeptOnceAndStartsAgain) {
    TempDir tmp;
    const auto save = tmp.path() / "save.db";
    // An older kept file is already in place, so the rotation has to replace it and not fail on it
    // or add another.
    write_bytes(previous_log_file_of(save), "the oldest\n");
    // One byte over the limit is enough to start a new file.
    write_bytes(log_file_of(save), std::string(PlayLog::kRotateBytes + 1, 'x'));
    Log log;
    std::ostringstream people;
    PlayLog route(log, nullptr, people);
    EXPECT_EQ(route.open_file(save), "");
    log.write("sure verildi");
    EXPECT_EQ(fs::file_size(previous_log_file_of(save)), PlayLog::kRotateBytes + 1);
    const std::string now = read_bytes(log_file_of(save));
    EXPECT_TRUE(now.starts_with("=== haulpark play, ") && now.ends_with(" ===\nsure verildi\n"))
        << now;
}

TEST(PlayLog, AFileThatCannotBeWrittenIsSaidAndTheGamePlaysOn) {
    TempDir tmp;
    // A plain file where a folder is needed makes the path impossible to create, whatever rights
    // the test runs with.
    write_bytes(tmp.path() / "not_a_folder", "x");
    const auto save = tmp.path() / "not_a_folder" / "save.db";
    Log log;
    std::ostringstream people;
    PlayLog route(log, nullptr, people);
    // The failure comes back as text for the caller to report. The exact match on people below
    // shows that the route does not print it itself.
    EXPECT_EQ(route.open_file(save), "cannot write the log file " + log_file_of(save).string());
    log.write("sure verildi");
    log.write("save store: cannot use it");
    EXPECT_EQ(people.str(), "save store: cannot use it\n");
}

// A content folder whose every scene is broken: play says why there is nothing
// to play, without a log file being made.
TEST(PlayLog, NoScenesToPlaySaysWhichFilesAreBroken) {
    TempDir tmp;
    fs::create_directories(tmp.path() / "content" / "scenes");
    // The JSON stops after a key, so the only scene in the folder cannot be parsed.
    write_bytes(tmp.path() / "content" / "scenes" / "bad.json", "{ \"scene\": ");
    std::ostringstream out, err;
    const auto save = tmp.path() / "saves" / "save.db";
    const std::vector<std::string> args = {"play",      "--headless",
                                           "--content", (tmp.path() / "content").string(),
                                           "--save",    save.string()};
    EXPECT_EQ(run(args, out, err), 1);
    EXPECT_NE(err.str().find("bad.json"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("play: no scenes in "), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(save.parent_path())) << "a refused command line makes no files";
}

// The shipped main menu logs as it starts; a headless play keeps that off the
// terminal unless --dev asks for it.
TEST(PlayLog, HeadlessPlayPrintsOnlyItsResultWithoutDev) {
    TempDir tmp;
    const auto save = tmp.path() / "save.db";
    // Both passes append to one log file, which is why the lines below search for the last heading
    // and not the first.
    for (bool dev : {false, true}) {
        std::vector<std::string> args = {"play", "--headless", "--frames",
                                         "5",    "--save",     save.string()};
        if (dev) args.push_back("--dev");
        std::ostringstream out, err;
        ASSERT_EQ(run(args, out, err), 0) << err.str();
        const std::string file = read_bytes(log_file_of(save));
        ASSERT_FALSE(file.empty());
        const std::string heading = "=== haulpark play, ";
        ASSERT_NE(file.rfind(heading), std::string::npos) << file;
        // This run's first log line, under its heading.
        const std::string after = file.substr(file.find('\n', file.rfind(heading)) + 1);
        // If there is no line break, npos + 1 wraps to 0 and the result is empty, which the
        // assertion below catches.
        const std::string first_line = after.substr(0, after.find('\n') + 1);
        ASSERT_FALSE(first_line.empty()) << file;
        // The same line must be on the standard output with --dev and absent without it, so one
        // comparison with dev covers both passes.
        EXPECT_EQ(out.str().find(first_line) != std::string::npos, dev) << out.str();
        EXPECT_NE(out.str().find("ran 5 frames of scene giris\n"), std::string::npos);
        EXPECT_EQ(file.find("ran 5 frames"), std::string::npos) << "the result is no log line";
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace hp::cli
