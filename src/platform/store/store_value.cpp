/*
 * Converts value kinds to and from their names and compares two stored values exactly.
 */
#include "platform/store/store_value.hpp"

#include <bit>

namespace hp {

std::string_view kind_name(StoreKind kind) {
    switch (kind) {
        case StoreKind::Int:
            return "int";
        case StoreKind::Float:
            return "float";
        case StoreKind::String:
            return "string";
    }
    return "unknown";
}

std::optional<StoreKind> parse_kind(std::string_view name) {
    // Searching through kind_name keeps both directions on one set of names. The match is exact,
    // so "Int" gives nullopt.
    for (StoreKind k : {StoreKind::Int, StoreKind::Float, StoreKind::String}) {
        if (kind_name(k) == name) return k;
    }
    return std::nullopt;
}

bool same_value(const StoreValue& a, const StoreValue& b) {
    // Int 1 and float 1.0f differ here, and std::get below relies on b holding a float too.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace hp
