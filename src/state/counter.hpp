#pragma once

#include <cstdint>
#include <string_view>

namespace hp {

class SaveStore;

// value + delta, clamped to the int32 range instead of wrapping.
std::int32_t saturating_add(std::int32_t value, std::int64_t delta);

// The one way to change a saved counter or balance: reads the int under `key`
// (0 when absent or not an int), adds `delta` with saturation, writes it back
// as an int and returns the new value.
int add_saturating(SaveStore& store, std::string_view key, std::int64_t delta);

}  // namespace hp
