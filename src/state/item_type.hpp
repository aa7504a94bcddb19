#pragma once

#include "platform/reflect/enum_info.hpp"

namespace hp {

// The kinds of part a truck can be fitted with in the garage. The numbers are
// the ones the shop and saved data use.
enum class ItemType {
    Ring = 0,
    Horn = 1,
    Guard = 2,
    Roof = 3,
    Exhaust = 4,
    Teker = 5,
    Sticker = 6
};

template <>
inline const EnumInfo& enum_info<ItemType>() {
    static const EnumInfo info{"ItemType",
                               {{"Ring", 0},
                                {"Horn", 1},
                                {"Guard", 2},
                                {"Roof", 3},
                                {"Exhaust", 4},
                                {"Teker", 5},
                                {"Sticker", 6}}};
    return info;
}

}  // namespace hp
