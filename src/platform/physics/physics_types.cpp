#include "platform/physics/physics_types.hpp"

#include <string>
#include <utility>
#include <vector>

namespace hp {

namespace {

// Every combination of the six freeze flags gets a name: the named groups
// first (so a value prints as "FreezeRotation" rather than its three flags),
// then each remaining combination as its flags joined with '|'.
EnumInfo make_constraints_info() {
    EnumInfo info{"RigidbodyConstraints",
                  {{"None", 0},
                   {"FreezePosition", 14},
                   {"FreezeRotation", 112},
                   {"FreezeAll", 126},
                   {"FreezePositionX", 2},
                   {"FreezePositionY", 4},
                   {"FreezePositionZ", 8},
                   {"FreezeRotationX", 16},
                   {"FreezeRotationY", 32},
                   {"FreezeRotationZ", 64}}};
    const std::pair<const char*, int> flags[] = {{"FreezePositionX", 2},  {"FreezePositionY", 4},
                                                 {"FreezePositionZ", 8},  {"FreezeRotationX", 16},
                                                 {"FreezeRotationY", 32}, {"FreezeRotationZ", 64}};
    for (int value = 2; value <= 126; value += 2) {
        if (info.name_of(value)) continue;
        std::string name;
        for (const auto& [flag, bit] : flags)
            if (value & bit) name += (name.empty() ? "" : "|") + std::string(flag);
        info.members.emplace_back(std::move(name), value);
    }
    return info;
}

}  // namespace

template <>
const EnumInfo& enum_info<RigidbodyConstraints>() {
    static const EnumInfo info = make_constraints_info();
    return info;
}

template <>
const EnumInfo& enum_info<RigidbodyInterpolation>() {
    static const EnumInfo info{"RigidbodyInterpolation",
                               {{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}}};
    return info;
}

template <>
const EnumInfo& enum_info<ForceMode>() {
    static const EnumInfo info{
        "ForceMode", {{"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3}}};
    return info;
}

}  // namespace hp
