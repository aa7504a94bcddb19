/*
 * Checks 32-bit addition that clamps instead of wrapping, first as a pure function and then
 * through a save store. The first test runs a table of sums at and beyond both int32 edges. The
 * second follows one key through read, add, clamp and write back, comparing the returned sum with
 * what the store then holds.
 */
#include "state/counter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/store/save_store.hpp"

namespace hp {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(SaturatingAdd, ClampsAtTheInt32EdgesWithoutOverflowing) {
    struct Case {
        std::int32_t value;
        // Wider than the value, so one delta can cross the whole int32 range.
        std::int64_t delta;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 0, 0},
        {5, -8, -3},
        {kMax32 - 1, 1, kMax32},
        {kMax32, 1, kMax32},
        {kMin32 + 1, -1, kMin32},
        {kMin32, -1, kMin32},
        {kMax32, -kMax32, 0},
        {kMax32, -(std::int64_t{1} << 32) + 1, kMin32},  // lands exactly on the minimum
        {kMin32, (std::int64_t{1} << 32) - 1, kMax32},   // lands exactly on the maximum
        {-5, std::int64_t{1} << 32, kMax32},
        {0, kMax64, kMax32},
        {0, kMin64, kMin32},
        {kMax32, kMax64, kMax32},  // value + delta would overflow int64
        {kMin32, kMin64, kMin32},
        {kMax32, kMin64, kMin32},
        {kMin32, kMax64, kMax32},
    };
    for (const auto& c : cases) {
        // Names the failing row, which the line number inside the loop cannot.
        SCOPED_TRACE(::testing::Message() << c.value << " + " << c.delta);
        EXPECT_EQ(saturating_add(c.value, c.delta), c.expected);
    }
}

TEST(AddSaturating, WritesTheClampedSumBackAsAnInt) {
    SaveStore s = SaveStore::memory();
    EXPECT_EQ(add_saturating(s, "Coins", 250), 250);  // absent counts as 0
    EXPECT_EQ(add_saturating(s, "Coins", -50), 200);
    EXPECT_EQ(s.get_int("Coins"), 200);

    // Ten below the top plus 1000 passes the maximum, so the returned and the stored value must
    // both stop there.
    s.set_int("Coins", kMax32 - 10);
    EXPECT_EQ(add_saturating(s, "Coins", 1000), kMax32);
    EXPECT_EQ(s.get_int("Coins"), kMax32);

    s.set_string("Broken", "12");  // not an int: counts as 0 and becomes an int
    EXPECT_EQ(add_saturating(s, "Broken", 3), 3);
    EXPECT_EQ(s.get_int("Broken"), 3);
    EXPECT_EQ(s.get_string("Broken"), "");
}

}  // namespace
}  // namespace hp
