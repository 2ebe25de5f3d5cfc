#pragma once

#include "platform/math/vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// Result of a ray or shape cast. transform is the body's when the hit
// collider belongs to one, else the collider's own.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

}  // namespace platform
