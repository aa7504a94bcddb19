#pragma once

#include <cstdint>

#include "platform/reflect/enum_info.hpp"

namespace hp {

// The gait a pedestrian agent shows: standing, walking or running.
enum class AnimationState : std::int32_t { Idle = 0, Walk = 1, Run = 2 };

template <>
inline const EnumInfo& enum_info<AnimationState>() {
    static const EnumInfo info{"AnimationState", {{"Idle", 0}, {"Walk", 1}, {"Run", 2}}};
    return info;
}

}  // namespace hp
