#pragma once

#include <cstdint>

#include "platform/reflect/enum_info.hpp"

namespace hp {

// The chase camera's setting: near for the truck alone, far with a trailer.
enum class CameraMode : std::int32_t { NonTrailer = 0, WithTrailer = 1 };

template <>
inline const EnumInfo& enum_info<CameraMode>() {
    static const EnumInfo info{"CameraMode", {{"NonTrailer", 0}, {"WithTrailer", 1}}};
    return info;
}

}  // namespace hp
