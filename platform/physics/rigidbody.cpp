/*
 * Keeps a body's settings and passes them on to a Bullet body for as long as one exists. Each
 * setter writes its field first, and ApplyMassAndFlags then derives Bullet's state from those
 * fields, so a setting made before the body exists is not lost. Forces are not handed to Bullet
 * here: they add up in the pending fields, sorted by whether they act over the step, act as an
 * impulse or change velocity outright. Reads of pose and velocity prefer the Bullet body and fall
 * back to the transform or the stored values. body_ being set is taken to mean that physics_ is
 * set too.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/bounds.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (physics_) physics_->Unregister(*this);
}

void Rigidbody::OnEnable() { world().Module<Physics>().Register(*this); }

void Rigidbody::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

// Dereferences body_ unchecked, so callers test it first. It rebuilds everything from the fields
// and can be repeated after any change.
void Rigidbody::ApplyMassAndFlags() {
    btRigidBody& b = *body_;
    if (isKinematic_) {
        b.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps marks a body of zero mass as static, so that flag has to be removed after
        // the call, not before.
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body left alone sleeps like any other; every move wakes it.
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    } else {
        // A body without solid colliders spins like a half-unit ball.
        btVector3 inertia(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);
        // Replaces the ball's inertia with one taken from the box around the child shapes. With no
        // children, mass 2 keeps 0.2 per axis.
        if (compound_ && compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
        // A mass above zero also clears the static flag left by a kinematic phase; SetMass keeps
        // it from reaching zero.
        b.setMassProps(mass_, inertia);
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // setActivationState would leave DISABLE_DEACTIVATION in place, so the state has to be
        // forced.
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    }
    // setMassProps changes only the inertia in the body's own axes; the world-space one must be
    // worked out again.
    b.updateInertiaTensor();
    // A factor of 0 cancels motion along an axis and 1 leaves it free: FreezePositionY alone gives
    // a linear factor of (1, 0, 1).
    auto keep = [&](RigidbodyConstraints f) { return HasFlag(constraints_, f) ? btScalar(0) : btScalar(1); };
    b.setLinearFactor({keep(RigidbodyConstraints::FreezePositionX), keep(RigidbodyConstraints::FreezePositionY),
                       keep(RigidbodyConstraints::FreezePositionZ)});
    b.setAngularFactor({keep(RigidbodyConstraints::FreezeRotationX), keep(RigidbodyConstraints::FreezeRotationY),
                        keep(RigidbodyConstraints::FreezeRotationZ)});
    if (useGravity_) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet stores gravity as a force made from the mass of the moment, so this must follow
        // setMassProps: mass 2 at 9.81 is stored as 19.62.
        b.setGravity(ToBt(physics_ ? physics_->gravity_ : Vector3{0, -9.81f, 0}));
    } else {
        // Without the flag, Bullet's world would write its own gravity over the zero when the body
        // is added to it.
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    b.setDamping(0, 0);
}

void Rigidbody::ClearPending() {
    force_ = torque_ = impulse_ = angularImpulse_ = velocityChange_ = angularVelocityChange_ = Vector3::Zero();
    // The old targets stay in their fields; only these flags say that a move is waiting.
    hasMovePosition_ = hasMoveRotation_ = false;
}

void Rigidbody::SetMass(float mass) {
    // Bullet reads a mass of zero as static, so zero and negative values become a tiny positive
    // mass.
    mass_ = std::max(mass, 1e-7f);
    if (body_) ApplyMassAndFlags();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (body_) {
        ApplyMassAndFlags();
        // A sleeping body is not moved by gravity, so the change would not show until something
        // else woke it.
        if (!isKinematic_) body_->activate(true);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (!body_) return;
    if (!kinematic) {
        // Motion derived from kinematic moves is not carried over.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    physics_->RefreshBody(*this);
    if (!kinematic) body_->activate(true);
}

void Rigidbody::SetIsKinematic(std::span<Rigidbody* const> bodies, bool kinematic) {
    std::vector<Rigidbody*> changed;
    changed.reserve(bodies.size());
    for (Rigidbody* rb : bodies) {
        // The flag is set on the first visit, so a body listed twice is collected once.
        if (!rb || rb->isKinematic_ == kinematic) continue;
        rb->isKinematic_ = kinematic;
        if (!rb->body_) continue;
        if (!kinematic) {
            rb->body_->setLinearVelocity(btVector3(0, 0, 0));
            rb->body_->setAngularVelocity(btVector3(0, 0, 0));
        }
        changed.push_back(rb);
    }
    if (changed.empty()) return;
    // The whole list goes to the first body's world, so the bodies passed together must share one.
    // Their flags are all set by now.
    changed.front()->physics_->RefreshBodies(changed);
    if (!kinematic)
        for (Rigidbody* rb : changed) rb->body_->activate(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (body_) ApplyMassAndFlags();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Sets or clears the three rotation bits together and keeps the position bits. Clearing also
    // removes a single rotation axis frozen earlier through SetConstraints.
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!body_) {
        velocity_ = v;
        return;
    }
    body_->setLinearVelocity(ToBt(v));
    // A kinematic body's velocity is its moves' and is worked out again on its next step, which a
    // sleeping one would not take.
    if (isKinematic_ || v != Vector3::Zero()) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!body_) {
        angularVelocity_ = w;
        return;
    }
    body_->setAngularVelocity(ToBt(w));
    if (isKinematic_ || w != Vector3::Zero()) body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    if (!body_ || isKinematic_) return;
    // Clearing the velocities keeps the body from resuming its old motion when it wakes. Forces
    // already pending are kept.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (body_ && !isKinematic_) body_->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A force on an unregistered or kinematic body is dropped, not saved for later.
    if (!physics_ || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        // Uses the mass at the time of the call: acceleration 3 on mass 2 adds a force of 6, and a
        // later SetMass does not rescale it.
        case ForceMode::Acceleration: force_ += force * mass_; break;
        case ForceMode::Impulse: impulse_ += force; break;
        case ForceMode::VelocityChange: velocityChange_ += force; break;
    }
    // Adding zero leaves a sleeping body asleep, so callers may add a force every frame without
    // keeping it awake.
    if (body_ && force != Vector3::Zero()) body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!physics_ || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        // Inertia differs by axis, so angular acceleration is turned straight into a velocity
        // change: 10 over a step of 0.02 adds 0.2 radians per second.
        case ForceMode::Acceleration: angularVelocityChange_ += torque * world().time().fixedDeltaTime; break;
        case ForceMode::Impulse: angularImpulse_ += torque; break;
        case ForceMode::VelocityChange: angularVelocityChange_ += torque; break;
    }
    if (body_ && torque != Vector3::Zero()) body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!physics_ || isKinematic_) return;
    const Vector3 lever = position - this->position();
    // The turning part always goes through the inertia; only the modes' mass handling differs.
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // The massless modes are scaled up to a real force first. With mass 2, a velocity change of
    // (0, 0, 3) at lever (1, 0, 0) counts as an impulse of (0, 0, 6) and turns with (0, -6, 0).
    const Vector3 torque = Vector3::Cross(lever, massless ? force * mass_ : force);
    AddForce(force, mode);
    // Adds to the sums directly because AddTorque would bypass the inertia in the massless modes.
    // AddForce has already woken the body.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        torque_ += torque;
    else
        angularImpulse_ += torque;
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!physics_ || isKinematic_) return;
    physics_->Sync();
    AddExplosionForceSynced(force, position, radius, upwardsModifier, mode);
}

void Rigidbody::AddExplosionForce(std::span<Rigidbody* const> bodies, float force, const Vector3& position,
                                  float radius, float upwardsModifier, ForceMode mode) {
    Physics* synced = nullptr;
    for (Rigidbody* rb : bodies) {
        if (!rb || !rb->physics_ || rb->isKinematic_) continue;
        // Syncs only when the world differs from the previous body's, so bodies of one world
        // should stand together: worlds A, B, A sync three times.
        if (rb->physics_ != synced) {
            synced = rb->physics_;
            synced->Sync();
        }
        rb->AddExplosionForceSynced(force, position, radius, upwardsModifier, mode);
    }
}

void Rigidbody::AddExplosionForceSynced(float force, const Vector3& position, float radius, float upwardsModifier,
                                        ForceMode mode) {
    // Stands as the point of action when the body has no colliders.
    Vector3 nearest = this->position();
    float best = Mathf::Infinity;
    for (const std::vector<Collider*>* list : {&solids_, &triggers_})
        for (const Collider* c : *list) {
            const Vector3 p = c->physics_ ? c->ClosestPointSynced(position) : position;
            const float d = Vector3::Distance(p, position);
            if (d < best) {
                best = d;
                nearest = p;
            }
        }
    const float distance = Vector3::Distance(nearest, position);
    if (radius > 0 && distance > radius) return;
    // At distance 4 with radius 10 the factor is 0.6, so a force of 100 pushes with 60.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    const Vector3 center = position - Vector3::Up() * upwardsModifier;
    Vector3 dir = (worldCenterOfMass() - center).Normalized();
    // A body centred exactly on the lowered centre has no direction away from it, so it is pushed
    // up.
    if (dir == Vector3::Zero()) dir = Vector3::Up();
    AddForceAtPosition(dir * (force * falloff), nearest, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!body_) {
        transform().SetPosition(position);
        return;
    }
    // Only noted here; a second call before the step replaces the first target.
    hasMovePosition_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!body_) {
        transform().SetRotation(rotation);
        return;
    }
    hasMoveRotation_ = true;
    moveRotation_ = rotation.Normalized();
}

Vector3 Rigidbody::position() const {
    // Once the body exists its pose wins, so a transform moved by other code shows here only after
    // it has been pushed to the body.
    return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform().position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform().SetPosition(position);
    if (body_) {
        physics_->PushBodyPose(*this, true);
        // Taken after the write, so that this change does not count as a move still to be pushed.
        syncedVersion_ = transform().version();
    }
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
    if (body_) {
        physics_->PushBodyPose(*this, true);
        syncedVersion_ = transform().version();
    }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!body_) return velocity_;
    // Bullet expects the offset from the centre of mass in world axes and adds the spin's share:
    // spin (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
    return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint - position())));
}

Vector3 Rigidbody::ClosestPointOnBounds(const Vector3& position) const {
    if (physics_) physics_->Sync();
    Bounds all;
    bool any = false;
    for (const std::vector<Collider*>* list : {&solids_, &triggers_})
        for (const Collider* c : *list) {
            const Bounds b = c->bounds();
            // The first box replaces the initial value, which must not become part of the union.
            // The answer comes from the one merged box, so it can lie in a gap between colliders.
            if (!any)
                all = b;
            else
                all.Encapsulate(b);
            any = true;
        }
    return any ? all.ClosestPoint(position) : this->position();
}

}  // namespace platform
