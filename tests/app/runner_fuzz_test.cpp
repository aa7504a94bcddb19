// Random and mutated script lines must end in a clean error or run; never a
// crash or a hang.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/script/commands.hpp"
#include "app/lib/script/runner.hpp"
#include "app/lib/script/session.hpp"
#include "app/lib/script/tokenize.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/random.hpp"

namespace hp::script {
namespace {

// Both tests take demo.json from here: the fuzz sessions use it as their folder, and the report
// test copies the file out of it.
const std::filesystem::path kScenes = std::filesystem::path(HP_TEST_DIR) / "scenes" / "app";

// Mixes words the runner knows with broken ones, so that some lines get past the command name and
// fail deeper in. It relies on Range leaving out its upper bound, since an index equal to the
// table's size would read past its end.
std::string random_word(Random& r) {
    static const char* vocab[] = {"store",
                                  "int",
                                  "float",
                                  "string",
                                  "erase",
                                  "load",
                                  "frames",
                                  "seconds",
                                  "set",
                                  "call",
                                  "place",
                                  "trigger",
                                  "enter",
                                  "exit",
                                  "stay",
                                  "contact",
                                  "clock",
                                  "expect",
                                  "field",
                                  "text",
                                  "exists",
                                  "active",
                                  "enabled",
                                  "position",
                                  "log",
                                  "scene",
                                  "Counter",
                                  "Lamp",
                                  "#Manager",
                                  "DemoCounter.count",
                                  "DemoCounter.Add",
                                  "DemoCounter.target",
                                  "Transform.position",
                                  "@Lamp",
                                  "@Nothing",
                                  "true",
                                  "false",
                                  "1",
                                  "-1",
                                  "0.02",
                                  "1e308",
                                  "nan",
                                  "+5",
                                  "~0.1",
                                  "\"quoted word\"",
                                  "\"",
                                  "demo.json",
                                  "Demo",
                                  "Hidden/Inner",
                                  "1,2,3",
                                  "[1,2]",
                                  "{}",
                                  "key",
                                  "tap",
                                  "A"};
    // With the upper bound left out, 0 is one of eight results, so about one word in eight is junk
    // of one to five characters.
    if (r.Range(0, 8) == 0) {
        std::string junk;
        int n = r.Range(1, 6);
        // Starting at 1 keeps NUL out of the text. Spaces and quotes can still turn up, so one
        // junk word may split in two or open a quote.
        for (int i = 0; i < n; ++i) junk += static_cast<char>(r.Range(1, 127));
        return junk;
    }
    return vocab[r.Range(0, static_cast<int>(std::size(vocab)))];
}

// Up to 3000 lines, 150 for each of 20 sessions. What a line does is not checked: it may run or
// throw, and the test passes if the loop reaches its end with some of both.
TEST(RunnerFuzz, RandomLinesEndCleanly) {
    EngineSetup setup;
    setup.scripted = true;
    // A fixed seed repeats the same lines on each run, so a failure can be reproduced. It sits
    // outside the loop so that each session goes on with new lines instead of replaying the first
    // ones.
    Random r(1234);
    int ran = 0, refused = 0;
    for (int file = 0; file < 20; ++file) {
        // A new session and engine for each batch keep what earlier lines changed from piling up
        // over the whole test.
        Session s;
        s.dir = kScenes;
        s.file = kScenes / "fuzz.hps";
        s.engine = make_engine(setup);
        // Loaded outside the try block, so a scene that fails to load fails the test instead of
        // counting as a refusal.
        run_command(s, tokenize("load demo.json"));
        for (int i = 0; i < 150; ++i) {
            std::string text;
            int words = r.Range(1, 7);
            for (int w = 0; w < words; ++w) text += (w ? " " : "") + random_word(r);
            try {
                // Tokenizing belongs inside the try block because a lone quote is already refused
                // here, before any command runs.
                Line l = tokenize(text);
                // Blank junk can leave no words at all. The test must come first, as the next
                // condition reads words[0]; such a line counts as neither ran nor refused.
                if (l.words.empty()) continue;
                // Keep runs short: a fuzzed "frames 1e308" or "seconds" would only spin.
                if ((l.words[0] == "frames" || l.words[0] == "seconds") && l.words.size() > 1 &&
                    l.words[1] != "1" && l.words[1] != "0.02")
                    continue;
                // Lines such as "frames 1", "seconds 0.02" and a bare "frames" still get here.
                run_command(s, l);
                ++ran;
            } catch (const std::exception&) {
                // Only standard exceptions count as a clean refusal; anything else thrown escapes
                // the loop and fails the test.
                ++refused;
            }
        }
    }
    // Guards against a fuzz that has gone one-sided, for example with every line refused at its
    // first word.
    EXPECT_GT(ran, 0);
    EXPECT_GT(refused, 0);
}

TEST(Runner, ReportsFileLineAndWhatWasSeen) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir =
        std::filesystem::temp_directory_path() / ("hp_runner_test." + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is closed and complete before its path is returned.
    auto write = [&](const char* name, const char* text) {
        auto p = dir / name;
        std::ofstream(p) << text;
        return p;
    };
    // failing.hps loads the scene by its bare name, so a copy has to lie beside the script.
    std::filesystem::copy_file(kScenes / "demo.json", dir / "demo.json",
                               std::filesystem::copy_options::overwrite_existing);
    auto failing =
        write("failing.hps",
              "load demo.json\nexpect field Counter DemoCounter.count 5\nexpect scene Demo\n");
    auto malformed = write("malformed.hps",
                           "store int Coins 3\nexpect text A \"open\nexpect store int Coins 3\n");
    // Must stay after malformed.hps in the list: that script stores 3 in Coins, and this one
    // passes only if it still reads 0.
    auto isolated = write("isolated.hps", "expect store int Coins 0\nexpect store int Coins 0\n");
    std::ostringstream out;
    Runner runner({}, out);
    std::vector<std::filesystem::path> files{failing, malformed, isolated};
    // One failed file is enough for 1, even though isolated.hps passes.
    EXPECT_EQ(runner.run(files), 1);
    std::string text = out.str();
    EXPECT_NE(text.find("failing.hps:2: field Counter DemoCounter.count: expected 5, saw 0"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("malformed.hps:2: unclosed double quote"), std::string::npos) << text;
    // The store written by the second file is not seen by the third.
    EXPECT_NE(text.find("PASS " + isolated.string()), std::string::npos) << text;
    EXPECT_NE(text.find("1 passed, 2 failed"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hp::script
