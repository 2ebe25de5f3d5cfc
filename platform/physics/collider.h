#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/math/bounds.h"
#include "platform/math/quaternion.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/physics/physic_material.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class Physics;
class Rigidbody;
struct RaycastHit;

// Base of the shapes. A collider belongs to the nearest enabled Rigidbody on
// its object or above it; without one it is static. Shapes follow the
// object's scale. Enabling, disabling and destroying the component adds and
// removes it from the simulation.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const noexcept { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    [[nodiscard]] Rigidbody* attachedRigidbody() const;

    // World-space box around the shape; empty while the collider is disabled.
    [[nodiscard]] Bounds bounds() const;
    // The point of the shape nearest `position`, or `position` itself when inside.
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ClosestPointOnBounds(const Vector3& position) const;
    // Casts against this collider only, whatever its layer or trigger flag.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    [[nodiscard]] const PhysicMaterial& material() const noexcept { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    // Where the shape sits in the world: the object's pose with the scaled centre.
    [[nodiscard]] Vector3 shapePosition() const;
    [[nodiscard]] Quaternion shapeRotation() const;

    // Derived classes that override these must call the base.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The Bullet shape for the current settings with `scale` (absolute lossy scale) applied.
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) = 0;
    // Centre of the shape in the object's local space (before scale).
    [[nodiscard]] virtual Vector3 shapeCenter() const { return {}; }
    // Nearest point of the shape to `p`, both in the shape's frame; `p` itself inside.
    // The default works on the built Bullet shape.
    [[nodiscard]] virtual Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const;
    // Call after a setting that changes the shape.
    void ShapeChanged();

private:
    friend class Physics;
    friend class Rigidbody;
    [[nodiscard]] Vector3 AbsScale() const;
    // ClosestPoint once the world is synced (a batch syncs once for all).
    [[nodiscard]] Vector3 ClosestPointSynced(const Vector3& position) const;
    void EnsureShape();

    PhysicMaterial material_;
    bool isTrigger_ = false;

    // Simulation state, owned by Physics.
    Physics* physics_ = nullptr;
    Rigidbody* attached_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object when static or a trigger
    Vector3 localPosition_;                      // pose in the body's frame when attached
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 builtScale_;
    unsigned syncedVersion_ = 0;
    int syncedLayer_ = 0;
    int childIndex_ = -1;  // index in the body's compound when a solid of a body
    bool shapeDirty_ = true;
    bool ownerDirty_ = true;
    bool inWorld_ = false;
};

}  // namespace platform
