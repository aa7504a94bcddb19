/*
 * Builds the text shown for an unknown scene name: near matches first, then the names that exist.
 */
#include "app/lib/cli/scene_lookup.hpp"

#include <algorithm>

namespace hp::cli {

namespace {

// Changes A to Z only and ignores the locale, so other letters must match exactly.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_but_for_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

// `last` stands before the final name in place of the comma: A, B and C with " or " give "A, B or
// C". A single name gets no separator.
std::string joined(std::span<const std::string> names, std::string_view last) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? last : std::string_view(", ");
        out += names[i];
    }
    return out;
}

}  // namespace

std::vector<std::string> same_but_for_case(std::string_view name,
                                           std::span<const std::string> names) {
    std::vector<std::string> out;
    // An exact match is left out, so a name is never offered as a correction of itself.
    for (const auto& n : names)
        if (n != name && equal_but_for_case(n, name)) out.push_back(n);
    return out;
}

std::string name_list(std::span<const std::string> names) {
    return joined(names, ", ");
}

std::string no_such_scene(std::string_view name, std::span<const std::string> names) {
    std::string out = "no scene " + std::string(name);
    // The suggestion is added only when there is a near match: "yard" against "Yard" gives "did
    // you mean Yard?".
    if (auto close = same_but_for_case(name, names); !close.empty())
        out += "; did you mean " + joined(close, " or ") + "?";
    out += names.empty() ? "; there are no scenes" : "\nscenes: " + name_list(names);
    return out;
}

}  // namespace hp::cli
