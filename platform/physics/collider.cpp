/*
 * Ties a collider component to the physics module and answers geometric queries about it. Enabling
 * registers it and disabling removes it; a null physics_ means not registered, and queries then
 * return a neutral answer. Changes only set flags, and the queries call Sync before reading the
 * shape or the owning body. Derived classes supply the shape and its centre, while pose and scale
 * come from the transform.
 */
#include "platform/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

Collider::Collider() = default;

Collider::~Collider() {
    // Still set if the component goes away while registered. The derived part is already destroyed
    // here, so Unregister must not depend on its overrides.
    if (physics_) physics_->Unregister(*this);
}

void Collider::OnEnable() { world().Module<Physics>().Register(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // Leave the world as what it was; the next sync re-adds it as the other kind.
    if (physics_) physics_->Detach(*this);
    isTrigger_ = trigger;
    ownerDirty_ = true;
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    // Bullet has one friction coefficient per object, and the dynamic value fills it.
    if (object_) {
        object_->setFriction(material.dynamicFriction);
        object_->setRestitution(material.bounciness);
    }
    // A solid collider on a body also contributes to that body's compound, which is marked for
    // renewal.
    if (attached_ && !isTrigger_) attached_->compoundDirty_ = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    // The owner may be out of date until pending changes are applied.
    if (physics_) physics_->Sync();
    return attached_;
}

// Sizes ignore mirroring, but shapePosition keeps the sign: scale (-2, 1, 1) doubles the width and
// moves a centre at x = 1 to x = -2.
Vector3 Collider::AbsScale() const {
    const Vector3 s = transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Vector3 Collider::shapePosition() const {
    const Transform& t = transform();
    return t.position() + t.rotation() * Vector3::Scale(shapeCenter(), t.lossyScale());
}

Quaternion Collider::shapeRotation() const { return transform().rotation(); }

void Collider::ShapeChanged() { shapeDirty_ = true; }

// Scale is baked into the shape, so the scale used is recorded with it. The user pointer leads
// from a Bullet shape back to its collider. CreateShape must not return null, and replacing shape_
// frees the old one, so nothing may go on using that.
void Collider::EnsureShape() {
    const Vector3 scale = AbsScale();
    std::unique_ptr<btCollisionShape> shape = CreateShape(scale);
    shape->setUserPointer(this);
    shape_ = std::move(shape);
    builtScale_ = scale;
    shapeDirty_ = false;
}

Bounds Collider::bounds() const {
    if (!physics_) return Bounds();
    physics_->Sync();
    if (!shape_) return Bounds();
    btVector3 lo, hi;
    shape_->getAabb(ToBt(shapePosition(), shapeRotation()), lo, hi);
    return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (!physics_) return position;
    physics_->Sync();
    return ClosestPointSynced(position);
}

// Does not sync; the caller must have done so. Position and rotation are undone for the query and
// reapplied after, while scale is passed along because the shape contains it.
Vector3 Collider::ClosestPointSynced(const Vector3& position) const {
    const Quaternion q = shapeRotation();
    const Vector3 c = shapePosition();
    const Vector3 local = Quaternion::Inverse(q) * (position - c);
    return c + q * ClosestPointInShape(local, AbsScale());
}

Vector3 Collider::ClosestPointInShape(const Vector3& p, const Vector3& /*scale*/) const {
    if (!shape_) return p;
    // Concave shapes get only an approximation: the point clamped to their local bounding box.
    if (!shape_->isConvex()) {
        btVector3 lo, hi;
        shape_->getAabb(btTransform::getIdentity(), lo, hi);
        return Vector3::Min(Vector3::Max(p, FromBt(lo)), FromBt(hi));
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    // A sphere of radius 0 stands for the point, so the shape-to-shape distance solver can be
    // used.
    btSphereShape point(0);
    btGjkPairDetector gjk(static_cast<const btConvexShape*>(shape_.get()), &point, &simplex, &epa);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = btTransform::getIdentity();
    input.m_transformB = btTransform::getIdentity();
    input.m_transformB.setOrigin(ToBt(p));
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    // No result, or a point touching or inside the shape, returns the point itself.
    if (!out.m_hasResult || out.m_distance <= 0) return p;
    // The reported point lies on the sphere and the normal points towards the shape. For p at x =
    // 3 and a face at x = 1, 3 - 1 * 2 gives 1.
    return FromBt(out.m_pointInWorld + out.m_normalOnBInWorld * out.m_distance);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!physics_) return false;
    physics_->Sync();
    if (!shape_) return false;
    const Vector3 dir = ray.direction.Normalized();
    // Written as a negation so that a NaN distance is rejected too.
    if (dir == Vector3::Zero() || !(maxDistance > 0)) return false;
    const Bounds b = bounds();
    // Reaches past the far side of the bounds, which keeps the ray finite for an infinite
    // maxDistance. From 10 units away with extents (1, 1, 1) it is about 12.73.
    const float reach = Vector3::Distance(ray.origin, b.center) + b.extents.Magnitude() + 1.0f;
    const float length = std::min(maxDistance, reach);
    const btTransform pose = ToBt(shapePosition(), shapeRotation());
    // A temporary object for this one test; it is not added to the world and does not own the
    // shape.
    btCollisionObject probe;
    probe.setCollisionShape(shape_.get());
    probe.setWorldTransform(pose);
    btTransform from = btTransform::getIdentity();
    from.setOrigin(ToBt(ray.origin));
    btTransform to = btTransform::getIdentity();
    to.setOrigin(ToBt(ray.origin + dir * length));
    btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &probe, shape_.get(), pose, cb);
    if (!cb.hasHit()) return false;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).Normalized();
    // The fraction is relative to the shortened ray, so it is multiplied by length, not
    // maxDistance: 0.5 of 12 is 6.
    hit.distance = static_cast<float>(cb.m_closestHitFraction) * length;
    hit.collider = const_cast<Collider*>(this);
    hit.rigidbody = attached_;
    // Reports the body's transform when there is one, which may belong to a different object than
    // the collider.
    hit.transform = attached_ ? &attached_->transform() : &transform();
    return true;
}

}  // namespace platform
