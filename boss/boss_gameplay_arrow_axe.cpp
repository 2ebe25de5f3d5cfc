/*
 * Gives thrown axes a blade spin in place of the twist and lets the ring axe drop off a boss. The
 * ring axe's SetParentOnTrigger makes its body and boxes solid after a hit, and its
 * ResetProjectile must undo that before the next throw.
 */
#include "boss/boss_gameplay_arrow_axe.h"

#include "boss/boss_gameplay_arrow_torus_axe.h"
#include "boss/boss_gameplay_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

void BossGameplay_Arrow_Axe::FlyRotate(platform::Vector3 velocity, float twistSpeed) {
    // The orientation of any projectile; the blade's spin replaces the twist.
    platform::Ref<platform::Transform> mesh = _meshParentTransform;
    // With the mesh reference empty the base class turns the root but skips its twist; the
    // reference is restored right after.
    _meshParentTransform = nullptr;
    BossGameplay_Arrow::FlyRotate(velocity, twistSpeed);
    _meshParentTransform = mesh;
    const float r = world().random().Range(750.0f, 1050.0f);
    const float f = _bossGameplayManager ? _bossGameplayManager->SlowFactor() : 1;
    if (auto* m = mesh.get()) m->Rotate(platform::Vector3{0, 0, 1}, -(r * world().time().fixedDeltaTime * f), false);
}

// OnTriggerEnter has just made the body kinematic and switched the trigger off, so both are
// reversed here.
void BossGameplay_Arrow_TorusAxe::SetParentOnTrigger(platform::Transform& /*parent*/) {
    transform().SetParent(nullptr, true);
    if (auto* body = _rigidbody.get()) {
        body->SetCollisionDetectionMode(platform::CollisionDetectionMode::Discrete);
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    for (auto* box : {_trigger.get(), _torusTrigger.get()}) {
        if (!box) continue;
        box->SetEnabled(true);
        box->SetIsTrigger(false);
    }
}

void BossGameplay_Arrow_TorusAxe::ResetProjectile() {
    BossGameplay_Arrow::ResetProjectile();
    if (auto* box = _trigger.get()) box->SetIsTrigger(true);
    if (auto* box = _torusTrigger.get()) {
        box->SetIsTrigger(true);
        box->SetEnabled(false);
    }
    // The base reset leaves gravity alone.
    if (auto* body = _rigidbody.get()) body->SetUseGravity(defaultGravity_);
}

void BossGameplay_Arrow_TorusAxe::DetachParticle(platform::GameObject& object) { object.transform().SetParent(nullptr, true); }
