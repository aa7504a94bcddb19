/*
 * Copies vectors and quaternions component by component, with no change of axes or units;
 * quaternions go as x, y, z, w on both sides.
 */
#pragma once

// Conversions between the engine's math types and Bullet's (single precision).

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/engine/math.hpp"

namespace hp::physics_detail {

inline btVector3 to_bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion to_bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 to_hp(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat to_hp(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
// Rotation comes first, as in btTransform's constructor; scale is not carried.
inline btTransform to_bt(Quat rotation, Vec3 position) {
    return btTransform(to_bt(rotation), to_bt(position));
}

}  // namespace hp::physics_detail
