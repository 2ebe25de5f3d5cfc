/*
 * Builds a Bullet box from size and scale and answers closest-point queries against the same half
 * extents. Setters only mark the shape stale.
 */
#include "platform/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_convert.h"

namespace platform {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

namespace {
// Negative sizes are mirrored and flat ones padded: size (2, -4, 0) at scale 1 gives (1, 2,
// 0.0001).
Vector3 HalfExtents(const Vector3& size, const Vector3& scale) {
    const Vector3 s = Vector3::Scale(size, scale) * 0.5f;
    return {std::max(std::fabs(s.x), 1e-4f), std::max(std::fabs(s.y), 1e-4f), std::max(std::fabs(s.z), 1e-4f)};
}
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) {
    const Vector3 half = HalfExtents(size_, scale);
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // Bullet rounds boxes by their margin inside the given size; thin boxes need a thin one.
    box->setMargin(std::min(0.02f, std::min({half.x, half.y, half.z}) * 0.25f));
    return box;
}

Vector3 BoxCollider::ClosestPointInShape(const Vector3& p, const Vector3& scale) const {
    const Vector3 half = HalfExtents(size_, scale);
    // Here p is relative to the box centre with rotation removed. Inside points come back
    // unchanged; with half (1, 1, 1), (3, 0.5, -2) becomes (1, 0.5, -1).
    return Vector3::Min(Vector3::Max(p, -half), half);
}

}  // namespace platform
