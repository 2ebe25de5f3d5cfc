/*
 * Runs the cannon through a volley and its destruction. The volley callback registered in Init
 * starts the Tubes routine, which moves the gunner's projectile offset from point to point while
 * MiniPool lends a muzzle effect for each. The gunner's last-arrow event ends the volley in
 * LastProjectile, and its death event throws the parts apart in Wreck. OnDestroy takes back the
 * two gunner subscriptions that Init made.
 */
#include "battle/units/mlrs_cannon.h"

#include "battle/units/arrowman.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

namespace {

// Holds Refs and tests them after the wait, since the cannon or the effect may be destroyed
// meanwhile.
platform::Routine ReturnLater(platform::Ref<MLRSCannon> owner, platform::Ref<platform::ParticleSystem> system) {
    co_await platform::WaitSeconds(MLRSCannon::kMuzzleBusy);
    if (owner && system) owner->pool.particleSystems.push_back(system);
}

}  // namespace

void MLRSCannon::MiniPool::Init(MLRSCannon* owner) { mono = owner; }

platform::ParticleSystem* MLRSCannon::MiniPool::GetParticle() {
    if (particleSystems.empty()) return nullptr;
    const platform::Ref<platform::ParticleSystem> first = particleSystems.front();
    // Effects leave at the front and return at the back, so they take turns. At 0.1 s a tube and
    // 0.4 s away, about four are out at once; a smaller pool leaves some tubes without a flash.
    particleSystems.erase(particleSystems.begin());
    if (MLRSCannon* owner = mono.get()) owner->StartCoroutine(ReturnLater(owner, first));
    return first.get();
}

void MLRSCannon::Init() {
    pool.Init(this);
    OnVolleyStart([this] {
        if (GunnerIdle()) return;
        if (platform::Animator* a = animation.get()) a->SetBool(kShoot, true);
        // A routine left from an earlier volley would move the same offset as the new one.
        StopCoroutine(tubes_);
        tubes_ = StartCoroutine(Tubes());
    });
    Arrowman* man = arrowman.get();
    if (!man) return;
    // Remembers whom the listeners were added to, so OnDestroy removes them there even if arrowman
    // has changed since.
    gunner_ = man;
    lastListener_ = man->OnLastArrowSend.Add([this] { LastProjectile(); });
    deathListener_ = man->OnAfterDeath.Add([this] { Wreck(); });
}

void MLRSCannon::OnDestroy() {
    if (Arrowman* man = gunner_.get()) {
        man->OnLastArrowSend.Remove(lastListener_);
        man->OnAfterDeath.Remove(deathListener_);
    }
    gunner_ = nullptr;
    ManCannonBase::OnDestroy();
}

platform::Routine MLRSCannon::Tubes() {
    // Iterates over a copy because the routine suspends inside the loop, and a change to points
    // meanwhile would invalidate the iteration.
    for (const Layer& l : std::vector<Layer>(points))
        for (const auto& point : l.Points()) {
            Arrowman* man = arrowman.get();
            if (point && man)
                man->SetOffcet(point->position() - man->transform().position() - platform::Vector3{0, 2, 0});
            if (platform::ParticleSystem* muzzle = pool.GetParticle()) {
                if (point) muzzle->transform().SetPosition(point->position());
                muzzle->Play(true);
            }
            co_await platform::WaitSeconds(kTubeInterval);
        }
}

void MLRSCannon::LastProjectile() {
    PlayParticles();
    if (platform::Animator* a = animation.get()) a->SetBool(kShoot, false);
    // Only the tubes stop: the muzzle effects lent in the last moments must
    // still come back to the pool.
    StopCoroutine(tubes_);
    tubes_ = {};
}

void MLRSCannon::Wreck() {
    if (platform::Animator* a = animation.get()) a->SetEnabled(false);
    const platform::Vector3 centre = transform().position();
    for (const auto& part : rbs) {
        platform::Rigidbody* rb = part.get();
        if (!rb) continue;
        // Must come before the explosion, as a kinematic body does not react to forces.
        rb->SetIsKinematic(false);
        rb->AddExplosionForce(600, centre, 10);
        const platform::Ref<platform::Rigidbody> ref(rb);
        platform::DelayOptions options;
        options.realTime = true;
        options.link = &rb->gameObject();
        world().Delay(
            2,
            [ref] {
                if (!ref) return;
                platform::Tween::Scale(ref->transform(), 0.01f, 1).SetLink(ref->gameObject()).OnComplete([ref] {
                    if (ref) ref->gameObject().SetActive(false);
                });
            },
            options);
    }
    if (platform::ParticleSystem* e = explosion.get()) e->Play(true);
}

}  // namespace Keldrath_Game::Gameplay
