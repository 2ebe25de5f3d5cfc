/*
 * Carries an arrow from launch to the place where it sticks. ResetArrow makes a used arrow movable
 * again and Init then launches it, in that order, as the reset clears the velocity. The first
 * contact goes to DisableArrow, and the component's enabled flag separates an arrow in flight from
 * a stuck one.
 */
#include "bonus/crowd/bonus_level3_arrow.h"

#include "bonus/crowd/bonus_level3_arrow_pool.h"
#include "bonus/crowd/bonus_level3_enemy.h"
#include "framework/particles/global_particles_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/ray.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"

namespace Bonus_Level_3 {

void BonusLevel3_Arrow::Init() {
    if (platform::Rigidbody* body = rb.get()) {
        body->SetSolverIterations(6);
        body->SetSolverVelocityIterations(6);
        // One push of this mode acts for a single physics step, so the resulting speed depends on
        // mass and step length too.
        body->AddForce(transform().forward() * arrowSpeed, platform::ForceMode::Force);
    }
    platform::Tween::Scale(transform(), 1.5f, 0.1f).SetLink(gameObject());
}

void BonusLevel3_Arrow::ResetArrow(BonusLevel3_ArrowPool& pool) {
    // Leaves whatever the arrow was stuck in, before the scale that Init enlarged is put back.
    transform().SetParent(&pool.transform());
    transform().SetLocalScale(platform::Vector3::One());
    SetEnabled(true);
    if (rb) {
        // DisableArrow left the body kinematic.
        rb->SetIsKinematic(false);
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
}

void BonusLevel3_Arrow::OnTriggerEnter(platform::Collider& other) {
    if (enabled()) DisableArrow(other);
}

void BonusLevel3_Arrow::OnCollisionEnter(const platform::Collision& collision) {
    if (enabled() && collision.collider) DisableArrow(*collision.collider);
}

void BonusLevel3_Arrow::DisableArrow(platform::Collider& hit) {
    platform::GameObject& holder = world().CreateObject("EmptyParent", &hit.transform());
    if (rb) rb->SetIsKinematic(true);
    transform().SetParent(&holder.transform());
    const platform::Vector3 forward = transform().forward();
    platform::RaycastHit surface;
    // The ray starts 10 units behind the arrow and tests only this collider, so it finds the entry
    // side even when the arrow has already gone in. The arrow then sits 0.25 past the surface; on
    // a miss it stays where it was.
    if (hit.Raycast(platform::Ray(transform().position() - forward * 10, forward), surface, 20))
        transform().SetPosition(surface.point + forward * 0.25f);
    BonusLevel3_Enemy* enemy = hit.gameObject().GetComponentInParent<BonusLevel3_Enemy>();
    // A dead enemy still holds the arrow but gets no damage, push or blood.
    if (enemy && !enemy->IsDead()) {
        enemy->Damage(1);
        if (platform::Rigidbody* limb = hit.attachedRigidbody())
            limb->AddForce(forward * pushForce, platform::ForceMode::Impulse);
        const bool head = enemy->IsHeadHit(hit.gameObject());
        if (platform::ParticleSystem* blood =
                GlobalParticlesPool::GetParticle(head ? PoolType::BloodCrit : PoolType::BloodNormal)) {
            if (head) blood->transform().SetRotation(transform().rotation());
            blood->transform().SetParent(&hit.transform());
            blood->transform().SetPosition(transform().position());
            blood->transform().SetLocalScale(blood->transform().localScale() * 0.5f);
        }
    }
    // From here both contact handlers ignore the arrow until ResetArrow.
    SetEnabled(false);
}

}  // namespace Bonus_Level_3
