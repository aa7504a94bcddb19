#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hp::cli {

// What `haulpark play` was asked for, after the options of every command.
struct PlayArgs {
    static constexpr long long kDefaultFrames = 300;
    // The most headless frames one run takes (about 55 hours of game time).
    static constexpr long long kMaxFrames = 10'000'000;

    bool headless = false;
    long long frames = kDefaultFrames;
    std::string scene;  // empty: the start scene
    // --level N: "TruckLevelID" set to N (from 0) and the level scene loaded.
    std::optional<long long> level;
    bool dev = false;  // the engine log on the terminal too; the window opens with the inspector;
                       // devMode is set
};

// Reads --headless, --frames N, --scene NAME, --level N and --dev. A missing or bad value or an
// unknown word is explained on `err` and gives nullopt.
std::optional<PlayArgs> parse_play_args(std::span<const std::string> args, std::ostream& err);

// N of --frames: a whole number from 1 to kMaxFrames, written in decimal digits.
std::optional<long long> parse_frame_count(std::string_view text);

}  // namespace hp::cli
