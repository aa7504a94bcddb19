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

}  // namespace hp
