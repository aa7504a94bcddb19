/*
 * Walks the words once, left to right, filling a PlayArgs that starts from its defaults, so a
 * repeated option keeps its last value. The first bad word ends the walk and drops what was read
 * before it. Whether the scene or level exists is left to the caller.
 */
#include "app/lib/cli/play_args.hpp"

#include <charconv>
#include <ostream>

namespace hp::cli {

namespace {
// "TruckLevelID" is a 32-bit key of the save.
constexpr long long kMaxLevel = 2147483647;
}  // namespace

std::optional<long long> parse_frame_count(std::string_view text) {
    long long n = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, n);
    // The stop check refuses trailing text: "600x" parses as 600 but stops at the x. "-5" parses
    // whole and fails the lower bound.
    if (text.empty() || ec != std::errc{} || stop != end || n < 1 || n > PlayArgs::kMaxFrames)
        return std::nullopt;
    return n;
}

std::optional<PlayArgs> parse_play_args(std::span<const std::string> args, std::ostream& err) {
    PlayArgs p;
    // The value after an option; a following option is no value.
    auto value_of = [&](std::size_t& i) -> const std::string* {
        // With "--frames --dev" the value counts as missing, so --dev is not swallowed as a
        // number.
        if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return nullptr;
        // Moves the caller's index too, so the loop's own step goes on past the value.
        return &args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            p.headless = true;
        } else if (a == "--dev") {
            p.dev = true;
        } else if (a == "--frames") {
            const std::string* v = value_of(i);
            auto n = v ? parse_frame_count(*v) : std::nullopt;
            if (!n) {
                err << "play: --frames needs a number of frames from 1 to " << PlayArgs::kMaxFrames
                    << (v ? ", not \"" + *v + "\"" : std::string())
                    << " (for example --frames 600)\n";
                return std::nullopt;
            }
            p.frames = *n;
        } else if (a == "--level") {
            const std::string* v = value_of(i);
            long long n = -1;
            if (v) {
                auto [stop, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
                // "4x" leaves 4 in n, so it is put back to -1, the mark for refusal. The upper
                // bound keeps play()'s cast to int lossless.
                if (ec != std::errc{} || stop != v->data() + v->size() || n > kMaxLevel) n = -1;
            }
            if (n < 0) {
                err << "play: --level needs a level number of 0 or more, counted from 0"
                    << (v ? ", not \"" + *v + "\"" : std::string()) << " (for example --level 4)\n";
                return std::nullopt;
            }
            p.level = n;
        } else if (a == "--scene") {
            const std::string* v = value_of(i);
            // An empty name is refused because an empty PlayArgs::scene means none was given.
            if (!v || v->empty()) {
                err << "play: --scene needs a scene name (for example --scene Yard)\n";
                return std::nullopt;
            }
            p.scene = *v;
        } else {
            err << "play: unknown option \"" << a << "\" (see haulpark help play)\n";
            return std::nullopt;
        }
    }
    return p;
}

}  // namespace hp::cli
