/*
 * Pins down how level times turn into text, from single numbers up to the full minutes and seconds
 * reading. The functions are called directly with plain values, so no engine or scene is needed.
 */
#include "level/clock_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace hp {
namespace {

// 0.1f must not show the digits of its inexact binary value, and 1234567 must not turn into
// exponent form.
TEST(ClockText, ShortestDecimal) {
    EXPECT_EQ(shortest_decimal(0), "0");
    EXPECT_EQ(shortest_decimal(4), "4");
    EXPECT_EQ(shortest_decimal(12), "12");
    EXPECT_EQ(shortest_decimal(-3), "-3");
    EXPECT_EQ(shortest_decimal(4.5f), "4.5");
    EXPECT_EQ(shortest_decimal(0.1f), "0.1");
    EXPECT_EQ(shortest_decimal(1234567), "1234567");
}

TEST(ClockText, MinutesAndSecondsWithLeadingZeroBelowTen) {
    struct Case {
        float minutes, seconds;
        const char* text;
    };
    // Seconds are cut, not rounded (9.99 reads 09), while minutes keep their fraction: 2.5 is
    // below ten, so it gets a leading zero and reads 02.5.
    const Case cases[] = {
        {0, 0, "00:00"},      {4, 59, "04:59"},     {4, 7.9f, "04:07"},
        {12, 42.5f, "12:42"}, {9, 9.99f, "09:09"},  {10, 10, "10:10"},
        {2.5f, 3, "02.5:03"}, {0, -0.01f, "00:00"},  // just past zero reads 0, not -1
        {123, 0, "123:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clock_text(c.minutes, c.seconds), c.text) << c.minutes << " " << c.seconds;
}

TEST(ClockText, WholeSecondsNeverNegativeOrUndefined) {
    EXPECT_EQ(whole_seconds(59.99f), 59);
    EXPECT_EQ(whole_seconds(-5), 0);
    EXPECT_EQ(whole_seconds(std::nanf("")), 0);
    // 1e30 does not fit in an int, and converting it directly is undefined in C++; the test asks
    // for a positive result and leaves the exact value open.
    EXPECT_GT(whole_seconds(1e30f), 0);
}

}  // namespace
}  // namespace hp
