// The replay file: what is written reads back the same, and a damaged or
// truncated file is refused with where it stopped, never a crash.

#include <gtest/gtest.h>

#include <string>

#include "app/lib/replay/replay_file.hpp"

namespace hp::replay {
namespace {

Recording small_recording() {
    Recording r;
    r.start.build = "haulpark test";
    r.start.scene = "Level";
    r.start.scene_file = "/levels/level.json";
    r.start.level = 4;
    r.start.spawn = 2;
    r.start.store = {{"Coins", std::int32_t{350}}, {"Volume", 0.25f}, {"username", "34 HP"}};
    r.start.random = {1, 2, 3, 0xffffffffffffffffull};
    r.start.time = 12.5;
    r.start.unscaled_time = 13.25;
    r.start.time_scale = 1;
    r.start.accumulator = 0.0125;
    r.start.frame_count = 640;
    r.frames = {{0.02, {}},
                {0.02, {TakeOver{}, DriveInput{0.5f, -0.25f, false}}},
                {0.035, {PointerInput{true, 10.5f, 20}, PointerInput{false, 10.5f, 20}}},
                {0.035, {DriveInput{-1, 1, true}}}};
    // More inputs in a frame than the frame's head byte counts.
    r.frames.push_back({0.02, std::vector<ReplayEvent>(200, DriveInput{0.125f, 0, false})});
    r.end = {"won, 3 stars, time left 03:21, collisions 0, coins +300", 0x5a588f478ce113a3ull};
    return r;
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    const Recording r = small_recording();
    const std::string bytes = encode(r);
    const Decoded d = decode(bytes);
    ASSERT_TRUE(d.recording) << d.error;
    const Recording& back = *d.recording;
    EXPECT_EQ(back.start.build, r.start.build);
    EXPECT_EQ(back.start.scene_file, r.start.scene_file);
    EXPECT_EQ(back.start.level, 4);
    EXPECT_EQ(back.start.spawn, std::optional<std::uint32_t>(2));
    EXPECT_EQ(back.start.store, r.start.store);
    EXPECT_EQ(back.start.random, r.start.random);
    EXPECT_EQ(back.start.accumulator, 0.0125);
    EXPECT_EQ(back.start.frame_count, 640u);
    ASSERT_EQ(back.frames.size(), r.frames.size());
    EXPECT_EQ(back.frames[2].dt, 0.035);
    EXPECT_EQ(back.frames[4].events.size(), 200u);
    const auto* drive = std::get_if<DriveInput>(&back.frames[1].events[1]);
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->steer, -0.25f);
    EXPECT_EQ(back.end.result, r.end.result);
    EXPECT_EQ(back.end.checksum, r.end.checksum);
    // Nothing is lost on the way: the recording read back writes the same bytes.
    EXPECT_EQ(encode(back), bytes);
}

TEST(ReplayFile, EveryTruncationIsRefused) {
    const std::string bytes = encode(small_recording());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const Decoded d = decode(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(d.recording) << n;
        EXPECT_FALSE(d.error.empty()) << n;
    }
}

TEST(ReplayFile, DamageSaysWhereItStopped) {
    const std::string good = encode(small_recording());
    // Where the frames begin: the rest of the header (level, spawn, the
    // three keys, the generator, the clocks), then the frame count.
    const std::size_t frames_at = good.find("level.json") + 10 + (4 + 1 + 4) + 4 + (4 + 5 + 1 + 4) +
                                  (4 + 6 + 1 + 4) + (4 + 8 + 1 + 4 + 5) + 32 + 4 * 8 + 8 + 4;
    // Frame 3's head byte, after frames 0 to 2 (a new duration takes 8 bytes).
    const std::size_t frame3 = frames_at + (1 + 8) + (1 + 1 + 10) + (1 + 8 + 10 + 10);
    ASSERT_EQ(static_cast<unsigned char>(good[frames_at]), 1u) << "frame 0: new dt, no input";
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    std::string unknown_kind = good;
    unknown_kind[frame3 + 1] = 9;
    std::string flipped = good;
    flipped[frames_at + 9 + 1 + 1 + 1] ^= 0x10;  // frame 1's throttle
    std::string version = good;
    version[4] = 7;
    std::string many_frames = good;
    many_frames[frames_at - 1] = '\x7f';
    for (const Case& c : {
             Case{"another file", "PK\3\4 not a replay", "not a replay file"},
             Case{"a newer format", version, "replay format version 7, this build reads version 1"},
             Case{"cut in a frame", good.substr(0, frame3 + 3), "truncated in frame 3 of 5"},
             Case{"cut in the header", good.substr(0, 20), "truncated in the header"},
             Case{"cut after the frames", good.substr(0, good.size() - 6),
                  "truncated after the last frame (5)"},
             Case{"an unknown input", unknown_kind,
                  "damaged in frame 3 of 5: an input of unknown kind 9"},
             Case{"a frame count past the end", many_frames, "damaged in the header: it claims"},
             Case{"a flipped bit", flipped, "damaged: the check sum does not match"},
             Case{"bytes after the end", good + "x",
                  "damaged after the last frame (5): 1 bytes follow"},
         }) {
        const Decoded d = decode(c.bytes);
        EXPECT_FALSE(d.recording) << c.what;
        EXPECT_NE(d.error.find(c.says), std::string::npos) << c.what << ": " << d.error;
    }
}

}  // namespace
}  // namespace hp::replay
