#pragma once

// Conversions between the engine's math types and Bullet's. Internal to the
// physics folder: game code never sees Bullet types.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform::bullet {

[[nodiscard]] inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
[[nodiscard]] inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
[[nodiscard]] inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }
[[nodiscard]] inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
[[nodiscard]] inline Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

}  // namespace platform::bullet
