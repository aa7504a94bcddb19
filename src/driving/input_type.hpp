#pragma once

#include <cstdint>

#include "platform/reflect/enum_info.hpp"

namespace hp {

// Where the driving input comes from.
enum class InputType : std::int32_t { Keyboard = 0, Mobile = 1 };

template <>
inline const EnumInfo& enum_info<InputType>() {
    static const EnumInfo info{"InputType", {{"Keyboard", 0}, {"Mobile", 1}}};
    return info;
}

}  // namespace hp
