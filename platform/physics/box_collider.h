/*
 * Box collider described by a local centre and full edge lengths, which its overrides turn into a
 * shape, an offset and closest points for the base class.
 */
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    [[nodiscard]] const Vector3& center() const noexcept { return center_; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] const Vector3& size() const noexcept { return size_; }
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 shapeCenter() const override { return center_; }
    Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const override;

private:
    Vector3 center_;
    // Full lengths, not half extents; they are halved where used.
    Vector3 size_ = Vector3::One();
};

}  // namespace platform
