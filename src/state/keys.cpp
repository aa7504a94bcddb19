#include "state/keys.hpp"

#include <charconv>

namespace hp::keys {

namespace {

void append_number(std::string& out, int n) {
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    out.append(buf, end);
}

std::string prefixed(std::string_view prefix, int n) {
    std::string key(prefix);
    append_number(key, n);
    return key;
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
            return {"Rings", "RingIDteker"};
        case ItemType::Sticker:
            return {"Ringsticker", "RingIDsticker"};
    }
    return {"Unknown", "UnknownID"};
}

}  // namespace

std::string star(int level) {
    return prefixed("Star", level);
}
std::string truck_minutes(int level) {
    return prefixed("TruckMinutes", level);
}
std::string truck_seconds(int level) {
    return prefixed("TruckSeconds", level);
}
std::string truck(int n) {
    return prefixed("Truck", n);
}
std::string truck_color(int n) {
    return prefixed("TruckColor", n);
}
std::string engine(int n) {
    return prefixed("Engine", n);
}
std::string speed(int n) {
    return prefixed("Speed", n);
}
std::string brake(int n) {
    return prefixed("Brake", n);
}

std::string part_owned(int truck_index, ItemType type, int index) {
    std::string key;
    append_number(key, truck_index);
    key += part_names(type).owned;
    append_number(key, index);
    return key;
}

std::string part_selected(int truck_index, ItemType type) {
    std::string key;
    append_number(key, truck_index);
    key += part_names(type).selected;
    return key;
}

}  // namespace hp::keys
