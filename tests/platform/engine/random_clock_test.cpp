// Random numbers, the device clock, the log and static resets.

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/clock.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/statics.hpp"

namespace hp {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<std::uint64_t> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.next_u64());
        sb.push_back(b.next_u64());
        sc.push_back(c.next_u64());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Reseeding after 100 draws has to give the first number again, so set_seed must leave nothing
    // behind from the earlier draws.
    a.set_seed(42);
    EXPECT_EQ(a.next_u64(), sa[0]);
}

// xoshiro256** seeded through splitmix64: the same numbers on every platform
// (reference values from an independent implementation of both).
TEST(RandomTest, MatchesTheReferenceGenerator) {
    Random one(1);
    // Each call advances the state, so these expectations hold only in this order and with no
    // other draw in between.
    EXPECT_EQ(one.next_u64(), 0xb3f2af6d0fc710c5ull);
    EXPECT_EQ(one.next_u64(), 0x853b559647364ceaull);
    EXPECT_EQ(one.next_u64(), 0x92f89756082a4514ull);
    Random answer(42);
    EXPECT_EQ(answer.next_u64(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(answer.next_u64(), 0x6104d9866d113a7eull);
}

TEST(RandomTest, IntegerRangeStaysInBoundsAndCoversThem) {
    struct Case {
        int min, max_exclusive;
    };
    // The cases cross zero, allow a single value (10), and span 4294967295 values, a width that
    // overflows int. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit
    // an int literal.
    for (Case c : {Case{0, 4}, Case{-3, 3}, Case{10, 11}, Case{-2147483647 - 1, 2147483647}}) {
        Random r(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.min, c.max_exclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max_exclusive);
            seen.insert(v);
        }
        // Only narrow ranges are checked for coverage: 2000 draws easily hit all 6 values of
        // -3..2, but not billions. With the bounds asserted above, a matching count means no value
        // was missed. Widening before the subtraction keeps the last case from overflowing.
        if (static_cast<long long>(c.max_exclusive) - c.min <= 8) {
            EXPECT_EQ(static_cast<long long>(seen.size()),
                      static_cast<long long>(c.max_exclusive) - c.min);
        }
    }
    Random r(7);
    EXPECT_EQ(r.Range(5, 5), 5);  // empty range gives min
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeStaysInBounds) {
    Random r(9);
    // Both start outside the range, so the first draw replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-2.5f, 7.5f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 7.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Each 0.1 margin is 1% of the range's width of 10, so about 50 of the 5000 draws should land
    // in it.
    EXPECT_LT(lo, -2.4f);
    EXPECT_GT(hi, 7.4f);
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(ClockTest, ManualTicks) {
    DeviceClock clock;
    EXPECT_FALSE(clock.manual());
    const std::uint64_t day = 86'400 * DeviceClock::kTicksPerSecond;
    const std::uint64_t start = DeviceClock::kUnixEpochTicks + 20'000 * day;
    clock.set_manual(start);
    EXPECT_TRUE(clock.manual());
    EXPECT_EQ(clock.now_ticks(), start);
    EXPECT_EQ(clock.now_ticks(), start);  // does not move by itself
    clock.advance_ms(1500);
    // A millisecond is 10,000 ticks, so 1500 ms adds 15,000,000.
    EXPECT_EQ(clock.now_ticks(), start + 15'000'000);
    clock.advance_ms(24ull * 3600 * 1000);
    EXPECT_EQ(clock.now_ticks(), start + 15'000'000 + day);
    clock.use_system();
    EXPECT_FALSE(clock.manual());
    // The system clock reads some time after 2020 in ticks since year 1.
    EXPECT_GT(clock.now_ticks(), DeviceClock::kUnixEpochTicks + 18'262 * day);
}

TEST(LogTest, KeepsLinesAndEchoesNewOnes) {
    Log log;
    log.write("one");
    std::vector<std::string> echoed;
    // Lines written before the sink was set are not replayed to it. The lambda holds a reference
    // to echoed, which is destroyed before log, so it must not be called after that.
    log.set_sink([&](std::string_view l) { echoed.emplace_back(l); });
    log.write("two");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(echoed, std::vector<std::string>{"two"});
    EXPECT_TRUE(log.contains("one"));
    // A match needs the whole line; part of one is not enough.
    EXPECT_FALSE(log.contains("on"));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

TEST(LogTest, StaysBoundedAndCountsWhatItDropped) {
    Log log;
    // This passes the limit of 2 * kKeep, so lines must be dropped. Each line's text is its own
    // number, which lets the front line be compared with dropped().
    const std::size_t total = 3 * Log::kKeep + 7;
    for (std::size_t i = 0; i < total; ++i) log.write(std::to_string(i));
    EXPECT_LE(log.lines().size(), 2 * Log::kKeep);
    EXPECT_GE(log.lines().size(), Log::kKeep);
    EXPECT_EQ(log.written(), total);
    // Line numbers stay absolute: lines()[i] is line dropped() + i.
    EXPECT_EQ(log.lines().front(), std::to_string(log.dropped()));
    EXPECT_EQ(log.lines().back(), std::to_string(total - 1));
}

int& counter_for_reset() {
    static int value = 0;
    return value;
}

TEST(StaticsTest, ResetRunsEveryRegisteredReset) {
    // Being static, the object outlives this test, so a later reset_statics() cannot meet a
    // destroyed one.
    static StaticReset reset{[] { counter_for_reset() = 0; }};
    counter_for_reset() = 5;
    reset_statics();
    EXPECT_EQ(counter_for_reset(), 0);
}

}  // namespace
}  // namespace hp
