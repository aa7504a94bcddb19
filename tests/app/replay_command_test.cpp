// `haulpark replay`: an autopilot attempt recorded by `run --record` replays
// to the same result and check sum; a changed input or a cut file is caught.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/lib/cli/run_autopilot.hpp"
#include "app/lib/replay/replay_command.hpp"
#include "app/lib/replay/replay_file.hpp"

namespace hp::cli {
namespace {

namespace fs = std::filesystem;

// Records one autopilot attempt to disk and then replays it three ways: as it is, with one input
// changed, and cut to half its length. replay() runs the command with captured streams, so each
// outcome can be told by its exit code and messages. All three depend on the file recorded first,
// so that run has to succeed before anything else is checked.
struct Ran {
    int code;
    std::string out, err;
};

Ran replay(const fs::path& file) {
    std::ostringstream o, e;
    const std::vector<std::string> args{file.string(), "--check"};
    const int code = run_replay(HP_CONTENT_DIR, args, o, e);
    return {code, o.str(), e.str()};
}

TEST(ReplayCommand, ReplaysTheRecordedAttemptAndCatchesChanges) {
    const fs::path dir = fs::path(::testing::TempDir()) / "replay_command_test";
    // The folder name is fixed, so files left by an earlier run are cleared before recording.
    fs::remove_all(dir);
    std::ostringstream out, err;
    RunOptions options;
    options.content = HP_CONTENT_DIR;
    const std::vector<std::string> args{"--scene",
                                        std::string(HP_TEST_DIR) + "/scenes/autopilot/nose_in.json",
                                        "--record", dir.string()};
    ASSERT_EQ(run_autopilot(options, args, out, err), 0) << err.str();
    const fs::path file = dir / "level-0.hpr";
    ASSERT_NE(out.str().find("  level 0: recorded " + file.string()), std::string::npos);

    const Ran same = replay(file);
    EXPECT_EQ(same.code, 0) << same.err;
    EXPECT_NE(same.out.find("level 0 (AutopilotNoseIn): won, 3 stars"), std::string::npos)
        << same.out;
    EXPECT_NE(same.out.find("replay matches the recording"), std::string::npos);

    // One pedal press changed half way: the truck ends elsewhere.
    replay::Recording changed = *replay::read_recording(file).recording;
    // The search starts at the middle frame, so the truck is already under way and enough frames
    // remain for the change to show.
    for (std::size_t f = changed.frames.size() / 2; f < changed.frames.size(); ++f)
        for (auto& e : changed.frames[f].events)
            if (auto* d = std::get_if<replay::DriveInput>(&e)) {
                // Both branches give a new value: 0.5 becomes 0, while 0 or -1 becomes 1.
                d->throttle = d->throttle > 0 ? 0 : 1;
                // The break leaves only the inner loop. Moving f to the end stops the outer one
                // too, so exactly one input differs.
                f = changed.frames.size();
                break;
            }
    std::string problem;
    // Writing it anew gives a well-formed file that still holds the old result and checksum, so
    // the mismatch can only appear after playing.
    ASSERT_TRUE(replay::write_recording(dir / "changed.hpr", changed, problem)) << problem;
    const Ran other = replay(dir / "changed.hpr");
    EXPECT_EQ(other.code, 1);
    EXPECT_NE(other.err.find("replay: the checksum differs: recorded "), std::string::npos)
        << other.err;

    // A cut file is refused before anything is played.
    fs::copy_file(file, dir / "cut.hpr");
    fs::resize_file(dir / "cut.hpr", fs::file_size(file) / 2);
    const Ran cut = replay(dir / "cut.hpr");
    EXPECT_EQ(cut.code, 1);
    EXPECT_NE(cut.err.find("cut.hpr: truncated in frame "), std::string::npos) << cut.err;
    // Empty output shows that no result was printed for the cut file.
    EXPECT_EQ(cut.out, "");
}

}  // namespace
}  // namespace hp::cli
