/*
 * Builds a Bullet sphere and answers closest-point queries from the same scaled radius, so both
 * agree on its size.
 */
#include "platform/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace platform {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; the floor keeps the radius above zero.
    return std::max(std::fabs(radius_) * std::max({scale.x, scale.y, scale.z}), 1e-4f);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

Vector3 SphereCollider::ClosestPointInShape(const Vector3& p, const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    const float d = p.Magnitude();
    // The centre itself takes the first branch, so d is never zero in the division.
    return d <= r ? p : p * (r / d);
}

}  // namespace platform
