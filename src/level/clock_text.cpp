/*
 * Formats minutes and seconds held as floats and steps a countdown over the same pair.
 */
#include "level/clock_text.hpp"

#include <charconv>
#include <cmath>

namespace hp {

namespace {

// Beyond this a float has no fraction left and the integer path is exact.
constexpr float kWholeLimit = 1e15f;

}  // namespace

std::string shortest_decimal(float value) {
    char buf[64];
    std::to_chars_result r{};
    // Whole values take the integer path because the plain float form may choose an exponent:
    // 100000 would come out as "1e+05".
    if (std::isfinite(value) && std::fabs(value) < kWholeLimit && value == std::trunc(value))
        r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
    else if (std::isfinite(value) && std::fabs(value) < kWholeLimit)
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    else
        r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

long long whole_seconds(float seconds) {
    if (!(seconds > 0)) return 0;  // also NaN
    // Capped before the cast, since converting a float too large for long long is undefined
    // behaviour.
    if (seconds >= kWholeLimit) return static_cast<long long>(kWholeLimit);
    return static_cast<long long>(std::floor(seconds));
}

std::string clock_text(float minutes, float seconds) {
    std::string out = minutes < 10 ? "0" : "";
    out += shortest_decimal(minutes);
    out += ':';
    if (seconds < 10) out += '0';
    out += std::to_string(whole_seconds(seconds));
    return out;
}

CountdownStep step_countdown(float& minutes, float& seconds, float dt) {
    // A tick may overshoot: 0.01 less a dt of 0.02 leaves -0.01 and still counts as Ticked. The
    // next call wraps to 59 without subtracting dt, so the overshoot is dropped.
    if (seconds > 0) {
        seconds -= dt;
        return CountdownStep::Ticked;
    }
    seconds = 59;
    if (minutes >= 1) {
        minutes -= 1;
        return CountdownStep::MinuteDown;
    }
    // Undoes the 59 set above, so further calls keep returning Ended at 0:00.
    seconds = 0;
    minutes = 0;
    return CountdownStep::Ended;
}

}  // namespace hp
