// The desktop's preference file: what reads, what falls back to a default, the
// whole-or-nothing write, and the keeper that applies it at start and writes
// the player's changes.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/capture/beside_save.hpp"
#include "app/lib/frontend/preference_file.hpp"
#include "app/lib/frontend/preferences.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp::frontend {
namespace {

// Checks preferences at two levels: functions that turn text and files into a Preferences value
// and back, and the PreferenceKeeper that ties such a file to an engine's App. Reading returns the
// usable values together with a list of problems, so one bad line does not spoil the others. The
// keeper applies the file when it is built, writes changed settings from frame() at a limited
// rate, and writes what is still pending in finish(). Its tests pass in their own times and
// observe it through the App, the engine log and the file.
struct ParseCase {
    std::string_view text;
    std::optional<float> volume;
    std::optional<std::string> quality;
    std::vector<std::string> problems;  // each must appear in one problem, in order
};

TEST(PreferenceFile, EachLineReadsOrFallsBackAlone) {
    // A later line for the same setting wins even when it is bad: "volume = 0.5" followed by
    // "volume = oops" leaves no volume at all. The last case passes its length, 12 characters plus
    // a zero byte plus 4 more = 17, because a plain C string would end at the zero. Control bytes
    // must come back escaped in the problem text, while bytes such as 0xff pass through unchanged.
    const ParseCase cases[] = {
        {"volume = 0.8\nquality = Medium\n", 0.8f, "Medium", {}},
        {"# comment\n\n  volume=0\t\r\n quality =  Low  \r\n", 0.0f, "Low", {}},
        {"volume = 1\n", 1.0f, std::nullopt, {}},
        {"", std::nullopt, std::nullopt, {}},
        {"volume = loud\nquality = High\n",
         std::nullopt,
         "High",
         {"line 1: volume \"loud\" is not a number from 0 to 1"}},
        {"volume = 1.5\n", std::nullopt, std::nullopt, {"volume \"1.5\""}},
        {"volume = -0.1\n", std::nullopt, std::nullopt, {"volume \"-0.1\""}},
        {"volume = nan\n", std::nullopt, std::nullopt, {"volume \"nan\""}},
        {"volume = 0.5x\n", std::nullopt, std::nullopt, {"volume \"0.5x\""}},
        {"volume = \n", std::nullopt, std::nullopt, {"volume \"\""}},
        {"quality =\n", std::nullopt, std::nullopt, {"quality has no name"}},
        {"volume 0.5\nbrightness = 3\nvolume = 0.25\n",
         0.25f,
         std::nullopt,
         {"line 1: \"volume 0.5\" is not \"name = value\"", "line 2: no setting \"brightness\""}},
        {"volume = 0.5\nvolume = oops\n", std::nullopt, std::nullopt, {"line 2"}},
        {"\x01\xff\xfe garbage",
         std::nullopt,
         std::nullopt,
         {"\"\\x01\xff\xfe garbage\" is not \"name = value\""}},
        {std::string_view("volume = 0.5\0\x1b[2J", 17),
         std::nullopt,
         std::nullopt,
         {"volume \"0.5\\x00\\x1b[2J\""}},
    };
    for (const ParseCase& c : cases) {
        const PreferenceRead r = parse_preferences(c.text);
        // Parsed text counts as found even when it is empty; only reading from a path can give
        // false.
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.values.volume, c.volume) << c.text;
        EXPECT_EQ(r.values.quality, c.quality) << c.text;
        // This has to stop the test on a mismatch, since the loop below indexes both lists by the
        // same number.
        ASSERT_EQ(r.problems.size(), c.problems.size()) << c.text;
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_NE(r.problems[i].find(c.problems[i]), std::string::npos) << r.problems[i];
    }
}

TEST(PreferenceFile, WrittenValuesReadBackExactly) {
    // The values are compared exactly, so the written text needs enough digits for 0.5534f or
    // 1e-7f to give back the same float.
    for (float v : {0.0f, 1.0f, 0.5534f, 0.1f, 1e-7f}) {
        const Preferences p{v, "Medium"};
        const PreferenceRead r = parse_preferences(format_preferences(p));
        EXPECT_EQ(r.values, p) << v;
        EXPECT_TRUE(r.problems.empty());
    }
    // Settings that are not set stay unset after a round trip and do not turn into defaults.
    EXPECT_EQ(parse_preferences(format_preferences({})).values, Preferences{});
}

TEST(PreferenceFile, MissingIsFineOthersNotRead) {
    TempDir tmp;
    const auto file = tmp.path() / "save.preferences";
    PreferenceRead r = read_preference_file(file);
    // A missing file gives no problem, which lets a first start be told apart from a file that is
    // there but cannot be used.
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.problems.empty());

    fs::create_directory(file);
    r = read_preference_file(file);
    EXPECT_FALSE(r.found);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("not a file"), std::string::npos);
    fs::remove(file);

    // The file is 13 + 70000 = 70013 bytes. Its first line is valid, yet no value may be taken
    // from a file that is refused for its size.
    write_bytes(file, "volume = 0.5\n" + std::string(70000, '#'));
    r = read_preference_file(file);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.values, Preferences{});
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("too large"), std::string::npos);
}

TEST(PreferenceFile, WriteReplacesTheFileWhole) {
    TempDir tmp;
    // The folder "deeper" does not exist yet, so the first write has to create it.
    const auto file = tmp.path() / "deeper" / "save.preferences";
    EXPECT_EQ(write_preference_file(file, {0.25f, "Low"}), "");
    EXPECT_EQ(read_preference_file(file).values, (Preferences{0.25f, "Low"}));
    EXPECT_EQ(write_preference_file(file, {0.75f, "High"}), "");
    EXPECT_EQ(read_preference_file(file).values, (Preferences{0.75f, "High"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1)
        << "no temporary file is left";

    // Where the file cannot be written the old one stays as it was.
    const auto blocked = tmp.path() / "blocked.preferences";
    write_bytes(blocked, "volume = 0.5\n");
    // The new text goes to a ".new" file first, so a folder of that name blocks the write. The +=
    // operator adds to the name itself, where / would go one folder down.
    fs::create_directory(fs::path(blocked) += ".new");
    // A file inside keeps the folder from being empty, so it cannot simply be removed or replaced.
    std::ofstream(fs::path(blocked) += ".new/x") << "in the way";
    const std::string why = write_preference_file(blocked, {0.1f, "Low"});
    EXPECT_NE(why.find("blocked.preferences.new"), std::string::npos) << why;
    EXPECT_EQ(read_bytes(blocked), "volume = 0.5\n");
}

TEST(BesideSave, NamedAfterTheSave) {
    EXPECT_EQ(capture::beside_save("/d/save.db", ".log"), "/d/save.log");
    EXPECT_EQ(capture::beside_save("/d/save", ".log"), "/d/save.log");
    EXPECT_EQ(capture::beside_save("try.db", ".preferences"), "try.preferences");
    // When the save already has the wanted extension it is added again, since replacing it would
    // give the path of the save itself.
    EXPECT_EQ(capture::beside_save("/d/x.log", ".log"), "/d/x.log.log");
}

// Members are built in the order they are declared, so tmp must stay before file and engine before
// app.
class KeeperTest : public ::testing::Test {
  protected:
    using Clock = PreferenceKeeper::Clock;
    TempDir tmp;
    fs::path file = tmp.path() / "save.preferences";
    Engine engine;
    App& app = engine.service<App>();
    // Frame times are given to the keeper as offsets from this point, so no test has to sleep.
    Clock::time_point t0 = Clock::now();

    bool logged(std::string_view part) {
        for (const std::string& l : engine.log().lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(KeeperTest, AppliesTheFileAtStart) {
    write_bytes(file, "volume = 0.3\nquality = Low\n");
    PreferenceKeeper keeper(engine, file);
    EXPECT_FLOAT_EQ(app.master_volume(), 0.3f);
    // Quality levels are positions in the list Low, Medium, High, so Low is 0 and the default High
    // is 2.
    EXPECT_EQ(app.quality_level(), 0);
    EXPECT_TRUE(logged("preferences: " + file.string() + ": volume 0.3, quality Low"));
}

TEST_F(KeeperTest, AMissingOrBadFileMeansTheDefaultsWithALogLine) {
    {
        // The inner block ends this keeper before a second one is built on the same engine and
        // file.
        PreferenceKeeper keeper(engine, file);
        EXPECT_FLOAT_EQ(app.master_volume(), 1);
        EXPECT_EQ(app.quality_level(), 2);
        EXPECT_TRUE(logged("preferences: no file " + file.string() +
                           " yet; the defaults: volume 1, quality High"));
        keeper.finish();
        EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";
    }
    write_bytes(file, "volume = 7\nquality = Ultra\n");
    PreferenceKeeper keeper(engine, file);
    EXPECT_FLOAT_EQ(app.master_volume(), 1);
    EXPECT_EQ(app.quality_level(), 2);
    EXPECT_TRUE(logged("line 1: volume \"7\" is not a number from 0 to 1; the default stays"));
    EXPECT_TRUE(logged("no quality preset \"Ultra\" (Low, Medium, High); the default stays"));
    keeper.finish();
    // Falling back to defaults is not a change by the player, so the file keeps its text and the
    // player can still correct it.
    EXPECT_EQ(read_bytes(file), "volume = 7\nquality = Ultra\n") << "read, not rewritten";
}

TEST_F(KeeperTest, WritesAtMostEveryHalfSecond) {
    {
        PreferenceKeeper keeper(engine, file);
        // The first frame has no change to save, so it must not create a file.
        keeper.frame(t0);
        EXPECT_FALSE(fs::exists(file));
        app.set_master_volume(0.6f);
        keeper.frame(t0 + std::chrono::milliseconds(600));
        EXPECT_EQ(read_preference_file(file).values, (Preferences{0.6f, "High"}));
        app.set_master_volume(0.4f);
        app.set_quality_level(1);
        // Only 100 ms have passed since the write at 600 ms, so both changes wait.
        keeper.frame(t0 + std::chrono::milliseconds(700));  // too soon after the last write
        EXPECT_EQ(read_preference_file(file).values, (Preferences{0.6f, "High"}));
        // 1100 - 600 = 500 ms, so exactly half a second is enough, and the two waiting changes go
        // out in a single write.
        keeper.frame(t0 + std::chrono::milliseconds(1100));
        EXPECT_EQ(read_preference_file(file).values, (Preferences{0.4f, "Medium"}));
        EXPECT_TRUE(
            logged("preferences: wrote " + file.string() + " (volume 0.4, quality Medium)"));
        app.set_master_volume(0.2f);
        keeper.frame(t0 + std::chrono::milliseconds(1200));
        // The change at 1200 ms is again only 100 ms after a write, so frame() holds it back.
        // finish() must write it regardless, or the next start would read 0.4.
        keeper.finish();
    }
    // The next start.
    Engine next;
    PreferenceKeeper keeper(next, file);
    EXPECT_FLOAT_EQ(next.service<App>().master_volume(), 0.2f);
    EXPECT_EQ(next.service<App>().quality_level(), 1);
}

TEST_F(KeeperTest, AFailedWriteIsLoggedAndTheGamePlaysOn) {
    // The blocked ".new" name makes each write fail while the engine and its settings keep
    // working.
    fs::create_directory(fs::path(file) += ".new");
    std::ofstream(fs::path(file) += ".new/x") << "in the way";
    PreferenceKeeper keeper(engine, file);
    app.set_quality_level(0);
    keeper.frame(t0 + std::chrono::seconds(1));
    EXPECT_TRUE(logged("; the settings last for this run only"));
    const auto lines = engine.log().written();
    // A full second has passed, so the rate limit no longer holds back a write; only the lack of a
    // new change does.
    keeper.frame(t0 + std::chrono::seconds(2));
    keeper.finish();
    EXPECT_EQ(engine.log().written(), lines) << "not tried again until something changes";
    EXPECT_EQ(app.quality_level(), 0);
}

}  // namespace
}  // namespace hp::frontend
