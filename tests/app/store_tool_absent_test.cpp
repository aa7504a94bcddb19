// `haulpark store` where there is nothing to read or erase: it says so, and a
// command that only reads never creates the save or its folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/cli.hpp"
#include "app/lib/cli/help_text.hpp"

namespace hp::cli {
namespace {

namespace fs = std::filesystem;

// One command with its exit code and exact output. The erasing test below also returns its runs in
// this type, with `args` left empty.
struct Case {
    std::vector<std::string> args;
    int code;
    std::string out, err;  // exactly; SAVE stands for the save's path
};

// Replaces each SAVE in a copy of `text`, so the table's row keeps its placeholder. The search
// resumes at the start of the path just put in, so the path itself must not contain SAVE.
std::string with_save(std::string text, const std::string& save) {
    for (auto at = text.find("SAVE"); at != std::string::npos; at = text.find("SAVE", at))
        text.replace(at, 4, save);
    return text;
}

TEST(StoreToolAbsent, NoSaveReadsAsEmptyAndIsNotCreated) {
    TempDir tmp;
    // Two missing folders lie between the temporary folder and the save. Checking the outer one is
    // enough to catch a folder made without its file.
    const fs::path dir = tmp.path() / "saves";
    const std::string save = (dir / "deeper" / "save.db").string();
    const Case cases[] = {
        {{"list"}, 0, "", "store list: no save at SAVE; it reads as empty\n"},
        {{"get", "Coins"},
         1,
         "absent\n",
         "store get: no save at SAVE; every key reads as absent\n"},
        {{"erase", "Coins"}, 0, "store erase: no save at SAVE; nothing to erase\n", ""},
        {{"erase", "--all"}, 0, "store erase: no save at SAVE; nothing to erase\n", ""},
        {{"get"}, 2, "", std::string(kStoreHelp)},
        {{"frobnicate", "Coins"}, 2, "", std::string(kStoreHelp)},
        {{"set", "int", "Coins", "many"}, 2, "", "store set: \"many\" is not a 32-bit int\n"},
        {{"set", "float", "Speed", "1.5x"}, 2, "", "store set: \"1.5x\" is not a 32-bit float\n"},
        {{"set", "colour", "Coins", "5"},
         2,
         "",
         "store set: expected int, float or string, got \"colour\"\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"store", "--save", save};
        // Here `--save` stands before the command; the next test puts it after, so both orders are
        // covered.
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::ostringstream out, err;
        EXPECT_EQ(run(args, out, err), c.code) << c.args[0];
        EXPECT_EQ(out.str(), with_save(c.out, save));
        EXPECT_EQ(err.str(), with_save(c.err, save));
        // Checked after each case rather than once at the end, so a failure names the command that
        // made the folder. The cases share one path, and each needs it still missing.
        EXPECT_FALSE(fs::exists(dir)) << c.args[0] << " created " << dir;
    }
}

// Reading what is no save leaves it exactly as it was: nothing moved aside,
// nothing written, no fresh save beside it.
TEST(StoreToolAbsent, ReadingWhatIsNoSaveLeavesItAlone) {
    TempDir tmp;
    const fs::path& dir = tmp.path();
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "notes.txt") << "not a database";
    std::ofstream(dir / "empty.db");
    // `err` is only a part to look for in the message, and `code` is what `list` returns; `get`
    // has its own rule below.
    const struct {
        const char* name;
        std::string err;
        int code;
    } cases[] = {
        {"folder", "cannot be read as a save (a folder); it is left as it is\n", 1},
        {"notes.txt", "cannot be read as a save (not an SQLite database); it is left as it is\n",
         1},
        {"empty.db", "an empty save at ", 0},
    };
    for (const auto& c : cases) {
        const std::string save = (dir / c.name).string();
        for (const char* cmd : {"list", "get"}) {
            std::vector<std::string> args = {"store", cmd, "--save", save};
            if (std::string(cmd) == "get") args.push_back("Coins");
            std::ostringstream out, err;
            int code = run(args, out, err);
            // `get` exits with 1 for all three: even the empty save, which `list` accepts with 0,
            // has no Coins to give.
            EXPECT_EQ(code, std::string(cmd) == "get" ? 1 : c.code) << c.name << " " << cmd;
            EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename());
    // Directory order is unspecified, hence the sort. A file moved aside or left over would show
    // up as a fourth name.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"empty.db", "folder", "notes.txt"}));
    EXPECT_EQ(fs::file_size(dir / "empty.db"), 0u);
    // "not a database" is 14 characters long, written without a newline.
    EXPECT_EQ(fs::file_size(dir / "notes.txt"), 14u);
}

TEST(StoreToolAbsent, ErasingAnAbsentKeySaysSoAndKeepsTheRest) {
    TempDir tmp;
    const fs::path& dir = tmp.path();
    const std::string save = (dir / "save.db").string();
    // Every call is a run with its own streams, and only the path is shared, so what one command
    // leaves for the next is in the save.
    auto store = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"store", "--save", save});
        std::ostringstream out, err;
        int code = run(args, out, err);
        return Case{{}, code, out.str(), err.str()};
    };
    EXPECT_EQ(store({"set", "int", "Coins", "5"}).code, 0);
    // Erasing a missing key is a success with a note on `out`, whereas `get` on a missing key
    // exits with 1.
    Case erase = store({"erase", "Gems"});
    EXPECT_EQ(erase.code, 0);
    EXPECT_EQ(erase.out, "store erase: no key Gems in " + save + "; nothing to erase\n");
    EXPECT_EQ(store({"get", "Coins"}).out, "int\t5\n");
    erase = store({"erase", "Coins"});
    EXPECT_EQ(erase.code, 0);
    EXPECT_EQ(erase.out, "");
    // The last key is gone but the save remains, so the note differs from the one for a missing
    // save. It goes to `err`, which leaves `out` empty for a program reading the list.
    Case list = store({"list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, "");
    EXPECT_EQ(list.err, "store list: the save at " + save + " holds no keys\n");
}

}  // namespace
}  // namespace hp::cli
