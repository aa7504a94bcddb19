#pragma once

#include <string>

namespace hp {

// Texts of the level clocks and best times.

// The shortest decimal text that reads back as the same float, without
// exponent for ordinary values: 4 -> "4", 4.5 -> "4.5", -3 -> "-3".
std::string shortest_decimal(float value);

// Seconds rounded down to a whole number for display. A clock that has just
// run past zero (-0.01) reads 0, never a negative number.
long long whole_seconds(float seconds);

// "MM:SS": the minutes in their shortest decimal form with "0" in front when
// below 10, the seconds rounded down with "0" in front when below 10.
// clock_text(4, 7.9) == "04:07", clock_text(12, 42) == "12:42".
std::string clock_text(float minutes, float seconds);

// What one frame of a minutes:seconds countdown did.
enum class CountdownStep {
    Ticked,      // the seconds went down: show the new time
    MinuteDown,  // the seconds ran out and wrapped to 59 of the next minute down
    Ended,       // the last minute ran out: the clock reads 0:00
};

// One frame of the level countdown: seconds fall by `dt`; once they reach 0
// they wrap to 59 and a minute goes, or, with no minute left, both stay 0.
CountdownStep step_countdown(float& minutes, float& seconds, float dt);

}  // namespace hp
