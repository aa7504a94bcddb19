// What the runner refuses to run: folders, unreadable files and frame counts
// it cannot do, each with a message instead of a PASS, a hang or a clamp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/script/runner.hpp"

namespace hp::script {
namespace {

TEST(RunnerLimits, RefusesWhatItCannotRun) {
    TempDir tmp;
    const auto& dir = tmp.path();
    std::filesystem::create_directories(dir / "folder.hps");
    // Larger than a script may be, without writing its bytes.
    std::ofstream(dir / "huge.hps").close();
    std::filesystem::resize_file(dir / "huge.hps", 17u << 20);
    struct Case {
        const char* script;  // null: run the path itself
        std::filesystem::path path;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, dir / "folder.hps", "is a folder, not a script"},
        {nullptr, dir / "missing.hps", "cannot open the script: No such file or directory"},
        {nullptr, "/dev/zero", "not a regular file (a character device)"},
        {nullptr, dir / "huge.hps", "the file's 17 MB is more than the limit of 16 MB"},
        {"frames -1", {}, "frames: expected a count of 0 or more"},
        {"frames 10000001", {}, "at most 10000000 frames in one line, got 10000001"},
        {"frames 99999999999999999999999", {}, "at most 10000000 frames"},
        {"frames 1e3", {}, "frames: expected an integer, got \"1e3\""},
        {"frames many", {}, "frames: expected an integer"},
        {"seconds -0.5", {}, "seconds: expected 0 or more, got -0.5"},
        {"seconds soon", {}, "seconds: expected a number, got \"soon\""},
        {"seconds nan", {}, "seconds: expected a number"},
        {"seconds 200001", {}, "needs more than the runner's cap of 10000000 frames"},
        {"dt 0.001\nseconds 10001", {}, "needs more than the runner's cap"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::filesystem::path file = c.path;
        if (c.script != nullptr) {
            file = dir / ("case" + std::to_string(n++) + ".hps");
            std::ofstream(file) << c.script << "\n";
        }
        std::ostringstream out;
        Runner runner({}, out);
        const std::filesystem::path files[] = {file};
        EXPECT_EQ(runner.run(files), 1);
        EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("PASS"), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace hp::script
