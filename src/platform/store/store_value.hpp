#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hp {

// The kinds a saved value can have. The numbers are written to the save file,
// so they must never change.
enum class StoreKind : int { Int = 0, Float = 1, String = 2 };

// One saved value; the variant index is the StoreKind.
using StoreValue = std::variant<std::int32_t, float, std::string>;

inline StoreKind kind_of(const StoreValue& value) {
    return static_cast<StoreKind>(value.index());
}

// "int", "float", "string": the names the command-line store tool shows and accepts.
std::string_view kind_name(StoreKind kind);
std::optional<StoreKind> parse_kind(std::string_view name);

// Equality that tells -0.0f from 0.0f and treats a NaN as equal to the same NaN,
// so that "is this write a change?" never drops a real change.
bool same_value(const StoreValue& a, const StoreValue& b);

}  // namespace hp
