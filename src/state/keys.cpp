/*
 * Builds the save keys that carry a truck, level or item number. Most named builders pass a fixed
 * word to an index helper, while the text overload of truck_color joins its text unchanged. Part
 * keys first look up their words by item type, because not every stored spelling follows the
 * type's name.
 */
#include "state/keys.hpp"

#include <charconv>

namespace hp::keys {

namespace {

void append_number(std::string& out, int n) {
    // The longest int, "-2147483648", takes 11 characters, so to_chars has room for every value
    // and its error code needs no check.
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    out.append(buf, end);
}

struct PartNames {
    std::string_view owned;     // followed by the item index
    std::string_view selected;  // the whole suffix
};

PartNames part_names(ItemType type) {
    switch (type) {
        case ItemType::Ring:
            return {"Ring", "RingID"};
        case ItemType::Horn:
            return {"Horn", "HornID"};
        case ItemType::Guard:
            return {"Guard", "GuardID"};
        case ItemType::Roof:
            return {"Roof", "RoofID"};
        case ItemType::Exhaust:
            return {"Exhaust", "ExhaustID"};
        case ItemType::Teker:
            // The final "s" alone separates owned Teker keys from Ring keys: truck 2, item 4 gives
            // "2Rings4" here and "2Ring4" there.
            return {"Rings", "RingIDteker"};
        case ItemType::Sticker:
            return {"Ringsticker", "RingIDsticker"};
    }
    return {"Unknown", "UnknownID"};
}

}  // namespace

std::string index_after(std::string_view word, int n) {
    std::string key(word);
    append_number(key, n);
    return key;
}

std::string index_before(int truck_index, std::string_view word) {
    std::string key;
    append_number(key, truck_index);
    key += word;
    return key;
}

// The word keeps the two numbers apart: truck 1, item 23 gives "1Horn23" and truck 12, item 3
// gives "12Horn3".
std::string index_around(int truck_index, std::string_view word, int index) {
    std::string key = index_before(truck_index, word);
    append_number(key, index);
    return key;
}

std::string star(int level) {
    return index_after("Star", level);
}
std::string truck_minutes(int level) {
    return index_after("TruckMinutes", level);
}
std::string truck_seconds(int level) {
    return index_after("TruckSeconds", level);
}
std::string truck(int n) {
    return index_after("Truck", n);
}
std::string truck_color(int n) {
    return index_after("TruckColor", n);
}
// The text is not parsed: "3" gives the same key as the number 3, but "03" gives a different one.
std::string truck_color(std::string_view n) {
    return std::string("TruckColor") + std::string(n);
}
std::string engine(int n) {
    return index_after("Engine", n);
}
std::string speed(int n) {
    return index_after("Speed", n);
}
std::string brake(int n) {
    return index_after("Brake", n);
}

std::string part_owned(int truck_index, ItemType type, int index) {
    return index_around(truck_index, part_names(type).owned, index);
}

// No item index goes into this key, so a truck has one per part type, such as "2RingIDteker".
std::string part_selected(int truck_index, ItemType type) {
    return index_before(truck_index, part_names(type).selected);
}

}  // namespace hp::keys
