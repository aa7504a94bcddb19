/*
 * Builds the coin label text; only balances above 50 reach the grouping helper, so it gets no
 * minus sign.
 */
#include "state/money_text.hpp"

namespace hp {

namespace {

constexpr std::int32_t kGroupedAbove = 50;

std::string grouped(std::int32_t positive) {
    std::string digits = std::to_string(positive);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234 the comma falls at i = 1, where three digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string money_text(std::int32_t balance) {
    std::string number = balance <= kGroupedAbove ? std::to_string(balance) : grouped(balance);
    return number + " $";
}

}  // namespace hp
