/*
 * Declares a sphere collider whose centre and radius are stored unscaled, with the object's scale
 * applied only when a shape or closest point is asked for.
 */
#pragma once

#include "platform/physics/collider.h"

namespace platform {

// Scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] const Vector3& center() const noexcept { return center_; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 shapeCenter() const override { return center_; }
    // p is measured from the sphere's centre; a point inside comes back unchanged.
    Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const override;

private:
    [[nodiscard]] float ScaledRadius(const Vector3& scale) const;
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace platform
