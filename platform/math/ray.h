#pragma once

#include "platform/math/vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    // The direction is stored normalized.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.Normalized()) {}

    void SetDirection(const Vector3& d) { direction = d.Normalized(); }
    [[nodiscard]] constexpr Vector3 GetPoint(float distance) const {
        return origin + direction * distance;
    }
};

}  // namespace platform
