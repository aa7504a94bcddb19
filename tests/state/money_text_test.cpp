/*
 * Checks the text shown for a balance: commas between thousands for large positive amounts, and a
 * space and dollar sign at the end.
 */
#include "state/money_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace hp {
namespace {

TEST(MoneyText, PlainUpToFiftyGroupedAboveWithDollarSuffix) {
    struct Case {
        std::int32_t balance;
        const char* text;
    };
    // Negative balances stay ungrouped, down to the int32 minimum, while the maximum gets its
    // commas.
    const Case cases[] = {
        {0, "0 $"},
        {-20, "-20 $"},
        {50, "50 $"},
        {51, "51 $"},
        {999, "999 $"},
        {1000, "1,000 $"},
        {1234, "1,234 $"},
        {100000, "100,000 $"},
        {1400000, "1,400,000 $"},
        {std::numeric_limits<std::int32_t>::max(), "2,147,483,647 $"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648 $"},
    };
    for (const auto& c : cases) EXPECT_EQ(money_text(c.balance), c.text) << c.balance;
}

}  // namespace
}  // namespace hp
