/*
 * Maps Key values to names and back by position. Letters take the values 0 to 25 and the named
 * keys follow from 26, so both tables must keep the order of the enum.
 */
#include "platform/engine/input_keys.hpp"

#include <array>

namespace hp {

namespace {

// Entry i names the key with value 26 + i: Space is 26, LeftShift 33.
constexpr std::array<std::string_view, kKeyCount - 26> kNamedKeys{
    "Space", "Escape", "Up", "Down", "Left", "Right", "Return", "LeftShift"};

constexpr std::array<std::string_view, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};

}  // namespace

std::optional<Key> parse_key(std::string_view name) {
    if (name.size() == 1) {
        char c = name[0];
        // Only single letters fold case; the longer names below must match exactly, so "space"
        // gives nothing.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(c - 'A');
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i)
        if (kNamedKeys[i] == name) return static_cast<Key>(26 + i);
    return std::nullopt;
}

std::string_view key_name(Key key) {
    auto i = static_cast<std::size_t>(key);
    if (i < 26) return kLetters[i];
    // Value 28 is past the letters and reads entry 2, "Up".
    if (i < kKeyCount) return kNamedKeys[i - 26];
    return "?";
}

std::string_view key_name_list() {
    return "A..Z, Space, Escape, Up, Down, Left, Right, Return, LeftShift";
}

}  // namespace hp
