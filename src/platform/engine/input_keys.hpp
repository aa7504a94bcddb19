#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hp {

// Keys of a hardware keyboard that the game reads. Names (for scripts, the
// front end and messages) are "A".."Z", "Space", "Escape", "Up", "Down",
// "Left", "Right", "Return" and "LeftShift".
enum class Key : unsigned char {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Escape,
    Up,
    Down,
    Left,
    Right,
    Return,
    LeftShift,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::LeftShift) + 1;

// The key of that name; letters also in lower case ("h"). Nothing for an
// unknown name.
std::optional<Key> parse_key(std::string_view name);
std::string_view key_name(Key key);
// Every key name, for messages ("A..Z, Space, Escape, ...").
std::string_view key_name_list();

}  // namespace hp
