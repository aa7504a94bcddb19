// `haulpark run`'s progress lines: every 5 s of the level's own time, counted
// from the level's start, never the same line twice.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "app/lib/cli/run_autopilot.hpp"
#include "app/lib/cli/run_progress.hpp"

namespace hp::cli {
namespace {

// Frames of `dt` from `from` to `to` (game time); the lines printed on the way.
std::vector<std::string> lines_between(RunProgress& p, double from, double to, double dt = 0.02) {
    std::vector<std::string> lines;
    for (double t = from; t <= to + 1e-9; t += dt)
        if (auto l = p.line_at(t, 12.4)) lines.push_back(*l);
    return lines;
}

TEST(RunProgress, ALineEveryFiveSecondsFromTheLevelsStart) {
    struct Case {
        double start, until;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, 4.98, {}},
        {0,
         15,
         {"  level 3: 5 s, 12 m to go", "  level 3: 10 s, 12 m to go",
          "  level 3: 15 s, 12 m to go"}},
        // A level that starts after others: its own seconds, not the run's.
        {93.37, 104, {"  level 3: 5 s, 12 m to go", "  level 3: 10 s, 12 m to go"}},
    };
    for (const Case& c : cases) {
        RunProgress p(3, c.start);
        EXPECT_EQ(lines_between(p, c.start, c.until), c.lines) << c.start;
    }
    // Sums of frames of 0.02 s fall a hair short of whole seconds: still on time.
    RunProgress p(0, 0);
    double t = 0;
    for (int i = 0; i < 250; ++i) t += 0.02;
    EXPECT_EQ(p.line_at(t, 3), "  level 0: 5 s, 3 m to go");
}

TEST(RunProgress, NeverTheSameLineTwice) {
    RunProgress p(1, 40);
    EXPECT_EQ(p.line_at(45, 20), "  level 1: 5 s, 20 m to go");
    // Time standing still (a pause): nothing more.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(p.line_at(45, 20));
    // A jump over several steps: one line, for the last step reached.
    EXPECT_EQ(p.line_at(62.5, 8), "  level 1: 20 s, 8 m to go");
    EXPECT_FALSE(p.line_at(64.9, 8));
    EXPECT_EQ(p.line_at(65, -0.4), "  level 1: 25 s, 0 m to go");
}

// The whole road through the menus and two levels: each level's lines count
// from its own start, and none repeats.
TEST(RunProgress, TheRunCommandCountsEachLevelFromItsStart) {
    std::ostringstream out, err;
    RunOptions options;
    options.content = std::string(HP_TEST_DIR) + "/scenes/autopilot_game";
    ASSERT_EQ(run_autopilot(options, std::vector<std::string>{"--levels", "0-1"}, out, err), 0)
        << err.str() << out.str();
    std::istringstream text(out.str());
    std::set<std::string> seen;
    std::map<int, std::vector<int>> seconds;
    for (std::string line; std::getline(text, line);) {
        int level = 0, s = 0, m = 0;
        if (std::sscanf(line.c_str(), "  level %d: %d s, %d m to go", &level, &s, &m) != 3)
            continue;
        EXPECT_TRUE(seen.insert(line).second) << "printed twice: " << line;
        seconds[level].push_back(s);
    }
    ASSERT_EQ(seconds.size(), 2u) << out.str();
    for (auto& [level, s] : seconds)
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(s[i], static_cast<int>(5 * (i + 1))) << "level " << level << "\n"
                                                           << out.str();
    // The result lines keep their form.
    EXPECT_NE(out.str().find("level 1 (AutopilotLevels): won, 3 stars, time left "),
              std::string::npos);
    EXPECT_NE(out.str().find("\n2 of 2 levels won\n"), std::string::npos);
}

}  // namespace
}  // namespace hp::cli
