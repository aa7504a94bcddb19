/*
 * Runs the store tool in process on save files in temporary folders and checks its exit code, its
 * output and what the save holds afterwards. Each helper call is one complete command, with the
 * save path as the link to the next, so a set is checked by a later get or list. Where the tool
 * could not produce the state needed, a raw SQLite connection locks the save, plants a row or
 * builds a foreign database. The codes expected are 0 for success, 1 for an absent key or a save
 * that cannot be read or written, and 2 for a command that is refused.
 */
#include "app/lib/cli/store_tool.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/store/store_test_support.hpp"

namespace hp::cli {
namespace {

// Output and messages are kept apart so that a listing can be compared exactly even when the same
// command also prints a warning.
struct ToolRun {
    int code;
    std::string out, err;
};

ToolRun tool(const std::filesystem::path& save, std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = run_store_tool(args, save, out, err);
    return {code, out.str(), err.str()};
}

TEST(StoreTool, SetsListsGetsAndErases) {
    auto dir = std::filesystem::temp_directory_path() /
               ("hp_store_tool_test." + std::to_string(::getpid()));
    // Process ids are reused, so a run that stopped early may have left a folder of this name. The
    // folder is not created again here: the first set has to make it along with the save.
    std::filesystem::remove_all(dir);
    auto save = dir / "save.db";
    EXPECT_EQ(tool(save, {"set", "int", "Coins", "1400"}).code, 0);
    EXPECT_EQ(tool(save, {"set", "float", "TruckSeconds3", "12.5"}).code, 0);
    EXPECT_EQ(tool(save, {"set", "string", "username", "34 HP 2024"}).code, 0);
    ToolRun list = tool(save, {"list"});
    EXPECT_EQ(list.out,
              "Coins\tint\t1400\nTruckSeconds3\tfloat\t12.5\nusername\tstring\t34 HP 2024\n");
    EXPECT_EQ(tool(save, {"get", "Coins"}).out, "int\t1400\n");
    // An absent key is reported on the normal output, and the exit code 1 tells it from a stored
    // value.
    ToolRun absent = tool(save, {"get", "Nothing"});
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.out, "absent\n");
    EXPECT_EQ(tool(save, {"erase", "Coins"}).code, 0);
    EXPECT_EQ(tool(save, {"get", "Coins"}).code, 1);
    EXPECT_EQ(tool(save, {"erase", "--all"}).code, 0);
    EXPECT_EQ(tool(save, {"list"}).out, "");
    std::filesystem::remove_all(dir);
}

TEST(StoreTool, RefusesBadValuesWithUsage) {
    auto dir = std::filesystem::temp_directory_path() /
               ("hp_store_tool_bad." + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto save = dir / "save.db";
    // 99999999999 is past the 32-bit limit of 2147483647, and 1e39 is past the largest float,
    // about 3.4e38. "12abc" and "1.5f" start with a valid number, so the whole text must be
    // consumed. The last entry is a call with no command at all.
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"set", "int", "Coins", "99999999999"},
                                               {"set", "int", "Coins", "12abc"},
                                               {"set", "float", "X", "1e39"},
                                               {"set", "float", "X", "0x1p3"},
                                               {"set", "float", "X", "1.5f"},
                                               {"set", "float", "X", ""},
                                               {"set", "bool", "X", "1"},
                                               {"frobnicate"},
                                               {}}) {
        ToolRun r = tool(save, args);
        EXPECT_EQ(r.code, 2);
        EXPECT_FALSE(r.err.empty());
    }
    // Nothing may be stored on the way to a refusal, such as the 12 at the front of "12abc".
    EXPECT_EQ(tool(save, {"list"}).out, "");
    std::filesystem::remove_all(dir);
}

TEST(StoreTool, FloatsKeepEveryValueTheStoreHolds) {
    TempDir tmp;
    auto save = tmp.path() / "save.db";
    using lim = std::numeric_limits<float>;
    // The texts sit at the edges of float. 1e-45 rounds to the smallest subnormal, about 1.4e-45.
    // 16777217 is 2^24 + 1, which a float cannot hold, and the tie goes to the even neighbour
    // 16777216.
    const std::pair<const char*, float> cases[] = {
        {"1e-45", lim::denorm_min()},
        {"1.1754942e-38", 1.1754942e-38f},
        {"3.4028235e38", lim::max()},
        {"-0", -0.0f},
        {"inf", lim::infinity()},
        {"-inf", -lim::infinity()},
        {"nan", lim::quiet_NaN()},
        {"+2.5", 2.5f},
        {"0.1", 0.1f},
        {"16777217", 16777216.0f},
        {"0.123456789", 0.123456789f},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        ASSERT_EQ(tool(save, {"set", "float", "F", text}).code, 0);
        ToolRun got = tool(save, {"get", "F"});
        ASSERT_EQ(got.out.rfind("float\t", 0), 0u) << got.out;
        // Cuts the six characters of "float" and its tab from the front and the newline from the
        // end: for 2.5 the output has 10 characters, and 10 - 7 leaves the 3 of "2.5".
        const std::string shown = got.out.substr(6, got.out.size() - 7);
        float back = 0;
        // On a failed parse back stays 0. No case expects plus zero, so such a failure cannot
        // pass.
        std::from_chars(shown.data(), shown.data() + shown.size(), back);
        // NaN has many bit patterns, so being NaN is enough. The others are compared by bits,
        // because == would take -0 and 0 as equal.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(back)) << shown;
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(expected))
                << shown;
    }
}

TEST(StoreTool, ASaveThatDidNotReachTheFileIsAFailure) {
    TempDir tmp;
    const auto& dir = tmp.path();
    // A plain file where a folder is needed stops the save from being created whatever rights the
    // test runs with.
    std::ofstream(dir / "notadir") << "a plain file";
    ToolRun r = tool(dir / "notadir" / "save.db", {"set", "int", "Coins", "5"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("not saved"), std::string::npos) << r.err;
    // The tool exits: its failure does not say the values stay anywhere.
    EXPECT_EQ(r.err.find("values stay in memory"), std::string::npos) << r.err;

    // A save that another program keeps locked.
    const auto save = dir / "save.db";
    ASSERT_EQ(tool(save, {"set", "int", "Coins", "5"}).code, 0);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &raw), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, and keeps it
    // while this connection's transaction is open.
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    r = tool(save, {"erase", "Coins"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("not saved"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("locked by another program"), std::string::npos) << r.err;
    // Closing rolls the open transaction back and frees the lock, so the get below shows that the
    // refused erase left the value in place.
    sqlite3_close(raw);
    EXPECT_EQ(tool(save, {"get", "Coins"}).out, "int\t5\n");
}

// A save with one row no build of the game writes: the tool lists the rest,
// names the bad key, and a `store set` keeps every other key.
TEST(StoreTool, OneBadRowCostsOnlyItsOwnKey) {
    TempDir tmp;
    const auto save = tmp.path() / "save.db";
    ASSERT_EQ(tool(save, {"set", "int", "Coins", "98765"}).code, 0);
    ASSERT_EQ(tool(save, {"set", "int", "TruckLevelID", "3"}).code, 0);
    ASSERT_EQ(tool(save, {"set", "string", "username", "34 HP 2024"}).code, 0);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &raw), SQLITE_OK);
    // 8589934592 is 2^33, too large for a 32-bit int. The row is added directly to the table that
    // the set commands above created.
    ASSERT_EQ(sqlite3_exec(raw, "INSERT INTO kv VALUES('Legacy', 0, 8589934592)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    ToolRun list = tool(save, {"list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, "Coins\tint\t98765\nTruckLevelID\tint\t3\nusername\tstring\t34 HP 2024\n");
    EXPECT_NE(list.err.find("key 'Legacy' cannot be read"), std::string::npos) << list.err;

    ToolRun set = tool(save, {"set", "int", "LevelXP", "5"});
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_NE(set.err.find("kv_rejected"), std::string::npos) << set.err;
    // LevelXP was set last but is listed second: the order is by key, with capitals before small
    // letters.
    EXPECT_EQ(tool(save, {"list"}).out,
              "Coins\tint\t98765\nLevelXP\tint\t5\nTruckLevelID\tint\t3\n"
              "username\tstring\t34 HP 2024\n");
    // One unreadable row must not get the whole save set aside as damaged.
    EXPECT_TRUE(damaged_files(tmp.path()).empty());
}

TEST(StoreTool, ReadingASaveOfAnotherKindLeavesItWhereItIs) {
    TempDir tmp;
    const auto save = tmp.path() / "save.db";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &raw), SQLITE_OK);
    // A sound SQLite database, but with a table of someone else's and no kv table.
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    auto bytes = [&] {
        std::ifstream in(save, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    for (std::vector<std::string> args : {std::vector<std::string>{"list"}, {"get", "Coins"}}) {
        ToolRun r = tool(save, args);
        EXPECT_EQ(r.code, 1) << args[0];
        EXPECT_NE(r.err.find("cannot read the save"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("left as it is"), std::string::npos) << r.err;
        // Empty output matters for get: "absent" would also come with code 1, but would claim that
        // the save had been read.
        EXPECT_EQ(r.out, "") << args[0];
    }
    EXPECT_EQ(bytes(), before);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
        names.push_back(e.path().filename().string());
    // Comparing the whole folder also catches a renamed copy or a side file left next to the save.
    EXPECT_EQ(names, std::vector<std::string>{"save.db"});
}

}  // namespace
}  // namespace hp::cli
