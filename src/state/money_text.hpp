#pragma once

#include <cstdint>
#include <string>

namespace hp {

// The coin label: balances of 50 or less as plain digits (with a minus sign
// when negative), larger ones grouped in threes with "," as the pattern
// "###,###,###,###" does, then " $". money_text(1234) == "1,234 $".
std::string money_text(std::int32_t balance);

}  // namespace hp
