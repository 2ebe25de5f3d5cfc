#pragma once

#include "platform/physics/collider.h"

namespace platform {

// `height` is the full length including both caps, along `direction`
// (0 = X, 1 = Y, 2 = Z). A height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] const Vector3& center() const noexcept { return center_; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void SetRadius(float radius);
    [[nodiscard]] float height() const noexcept { return height_; }
    void SetHeight(float height);
    [[nodiscard]] int direction() const noexcept { return direction_; }
    void SetDirection(int direction);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 shapeCenter() const override { return center_; }
    Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const override;

private:
    // Radius and half the straight part, scaled.
    void Scaled(const Vector3& scale, float& radius, float& halfSegment) const;
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace platform
