#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

// Position, rotation and scale in a parent-child hierarchy. Every object has
// exactly one, created with it. World values are cached and refreshed lazily.
class Transform final : public Component {
public:
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& p);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] const Vector3& localPosition() const noexcept { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    [[nodiscard]] const Quaternion& localRotation() const noexcept { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    [[nodiscard]] const Vector3& localScale() const noexcept { return localScale_; }
    void SetLocalScale(const Vector3& s);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::Up(); }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::Right(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), u)); }

    [[nodiscard]] Transform* parent() const noexcept { return parent_; }
    // Reparents; with worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root();
    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform& GetChild(int index) const { return *children_.at(index); }
    [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return children_; }
    // Direct child by name, or a path "a/b/c" through children.
    [[nodiscard]] Transform* Find(std::string_view name) const;
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    [[nodiscard]] Vector3 TransformPoint(const Vector3& p) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& p) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& d) const;
    // Vectors are affected by scale too.
    [[nodiscard]] Vector3 TransformVector(const Vector3& v) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& v) const;
    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    // Euler rotation in degrees, around the local axes by default.
    void Rotate(const Vector3& euler, bool worldSpace = false);
    void Rotate(const Vector3& axis, float degrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) {
        LookAt(target.position(), worldUp);
    }

    // Bumped on every change of this transform or an ancestor.
    [[nodiscard]] unsigned version() const noexcept { return version_; }

    // A new local position, parent or child order of a watched transform
    // counts in its world's watchedChanges().
    void Watch() noexcept { watched_ = true; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void Refresh() const;

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_ = Quaternion::Identity();
    mutable Vector3 worldScale_ = Vector3::One();
    unsigned version_ = 0;
    bool watched_ = false;
};

}  // namespace platform
