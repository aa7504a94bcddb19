#pragma once

#include <cstdint>

#include "platform/reflect/enum_info.hpp"

namespace hp {

// Which end of the truck an end trigger waits for.
enum class TriggerType : std::int32_t { Front = 0, Back = 1 };

template <>
inline const EnumInfo& enum_info<TriggerType>() {
    static const EnumInfo info{"TriggerType", {{"Front", 0}, {"Back", 1}}};
    return info;
}

}  // namespace hp
