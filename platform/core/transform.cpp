/*
 * Keeps a tree of local poses and derives world poses from them on demand. Setters write local
 * values and mark the subtree dirty; world getters call Refresh, which recomputes the cached world
 * values through the parent chain. World-space setters convert into the parent's space and end in
 * the local ones, so the local values remain the source. Changes to the tree go through SetParent
 * and SetSiblingIndex, which also notify the world.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace platform {

namespace {
Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero scale has no inverse; using 0 keeps infinities out, so (4, 5, 6) divided by (2, 0, 1)
// gives (2, 0, 6).
float SafeInv(float v) { return v == 0 ? 0 : 1 / v; }
Vector3 Div(const Vector3& a, const Vector3& b) {
    return {a.x * SafeInv(b.x), a.y * SafeInv(b.y), a.z * SafeInv(b.z)};
}
}  // namespace

// Visits the whole subtree even if it is already dirty, since `version_` must rise with each
// change. A dirty transform thus has no clean descendants, which lets Refresh trust a clean flag.
void Transform::MarkDirty() {
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->MarkDirty();
}

// A child at local (1, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 lands at (12, 0,
// 0). Scales multiply per axis, so the shear of a rotated child under an uneven scale is not
// represented.
void Transform::Refresh() const {
    if (!dirty_) return;
    if (parent_) {
        parent_->Refresh();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Mul(parent_->worldScale_, localScale_);
        worldPosition_ =
            parent_->worldPosition_ + parent_->worldRotation_ * Mul(parent_->worldScale_, localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

Vector3 Transform::position() const {
    Refresh();
    return worldPosition_;
}
Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}
Vector3 Transform::lossyScale() const {
    Refresh();
    return worldScale_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}
void Transform::SetLocalPosition(const Vector3& p) {
    // The topmost rectangle of a tree (a parent that is not watched) places nothing below it by where it
    // stands: a world canvas that follows its boss every frame leaves every tree as it was placed.
    if (watched_ && p != localPosition_ && parent_ && parent_->watched_) world().NoteWatchedChange();
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Refresh();
    return worldPosition_ + worldRotation_ * Mul(worldScale_, p);
}
// Undoes TransformPoint in reverse order: offset, rotation, scale. With the parent from the
// Refresh example, x = 12 gives (12 - 10) / 2 = 1; an axis of zero scale comes back as 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Refresh();
    return Div(Quaternion::Inverse(worldRotation_) * (p - worldPosition_), worldScale_);
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}
Vector3 Transform::TransformVector(const Vector3& v) const {
    Refresh();
    return worldRotation_ * Mul(worldScale_, v);
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Refresh();
    return Div(Quaternion::Inverse(worldRotation_) * v, worldScale_);
}
Matrix4x4 Transform::localToWorldMatrix() const {
    Refresh();
    return Matrix4x4::TRS(worldPosition_, worldRotation_, worldScale_);
}
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;  // would make a cycle
    // Activity, scene and world pose are read before relinking, since they can depend on the
    // parent about to change.
    GameObject& self = gameObject();
    const bool wasActive = self.activeInHierarchy();
    Scene* oldScene = self.scene();
    const Vector3 p = position();
    const Quaternion r = rotation();
    const Vector3 s = lossyScale();

    if (watched_ || (parent_ && parent_->watched_) || (newParent && newParent->watched_)) world().NoteWatchedChange();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // A child has no scene pointer of its own; one that becomes a root gets back the scene it
        // was in.
        self.scene_ = nullptr;
    } else {
        self.scene_ = oldScene;
    }
    world().OnReparented(self, oldScene);
    // Solves the local values against the new parent: world scale 4 under a parent of scale 2
    // gives local 2. Writing the fields directly leaves a single MarkDirty for all three. Without
    // worldPositionStays the local values are kept, and the world pose follows the new parent.
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
        localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * r).Normalized() : r;
        localScale_ = parent_ ? Div(s, parent_->lossyScale()) : s;
    }
    MarkDirty();
    world().RefreshActivity(self, wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Matches direct children one path segment at a time. For "Arm/Hand", an Arm without a Hand
// doesn't end the search; the next child named Arm is tried.
Transform* Transform::Find(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return world().RootIndex(gameObject());
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        world().SetRootIndex(gameObject(), index);
        return;
    }
    if (watched_ || parent_->watched_) world().NoteWatchedChange();
    world().NoteStructureChange();
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the erase: moving A to 2 in A, B, C leaves B, C and gives B, C, A; an index of
    // 5 ends the same.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    // Sibling order doesn't affect the pose, so the version rises without dirtying the subtree.
    ++version_;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 1 << 30);
}

// SetParent removes the child from `children_`, which is what ends the loop.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& euler, bool worldSpace) {
    const Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::Rotate(const Vector3& axis, float degrees, bool worldSpace) {
    if (worldSpace)
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    else
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
}

// Swings the offset from the point and turns the object by the same rotation: 180 degrees about y
// through the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace platform
