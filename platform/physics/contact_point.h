#pragma once

#include "platform/math/vector3.h"

namespace platform {

class Collider;

// One point of a touching pair, seen from the receiving collider: the normal
// points from the other collider toward this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace platform
