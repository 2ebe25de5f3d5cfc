/*
 * Turns radius, height and direction into a Bullet capsule. Scaled does the sizing for both the
 * shape and closest-point queries, so the two agree.
 */
#include "platform/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Clamped because direction_ indexes vectors, which throw outside 0..2.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& halfSegment) const {
    const float along = scale[direction_];
    // The larger cross scale wins, keeping the section round. Radius 0.5, height 2, direction 1
    // and scale (1, 3, 2) give radius 1 and half segment 3 - 1 = 2.
    const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    radius = std::max(std::fabs(radius_) * across, 1e-4f);
    halfSegment = std::max(0.0f, std::fabs(height_) * along * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) {
    float r = 0, h = 0;
    Scaled(scale, r, h);
    switch (direction_) {
        // Bullet's height is the straight part without the caps, hence 2 * h.
        case 0: return std::make_unique<btCapsuleShapeX>(r, 2 * h);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, 2 * h);
        default: return std::make_unique<btCapsuleShape>(r, 2 * h);
    }
}

Vector3 CapsuleCollider::ClosestPointInShape(const Vector3& p, const Vector3& scale) const {
    float r = 0, h = 0;
    Scaled(scale, r, h);
    Vector3 axis;
    axis[direction_] = 1;
    const Vector3 onSegment = axis * std::clamp(Vector3::Dot(p, axis), -h, h);
    const Vector3 d = p - onSegment;
    const float len = d.Magnitude();
    // The minimum radius means a zero len takes the first branch, never the division.
    return len <= r ? p : onSegment + d * (r / len);
}

}  // namespace platform
