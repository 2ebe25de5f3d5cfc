/*
 * Adds a particle swarm to an ordinary arrow flight. Init runs the base launch, starts the swarm
 * and registers EndBurst on OnEnd, which activates the burst object and clears the swarm when the
 * flight ends.
 */
#include "battle/projectiles/bee_arrow.h"

#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

void BeeArrow::Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy) {
    Arrow::Init(force, arrowSender, isEnemy);
    if (platform::Transform* mesh = arrowMeshParticles.get()) {
        const platform::Ref<platform::Transform> ref(mesh);
        platform::Tween::Scale(*mesh, 0.0f, 0.5f)
            .SetDelay(0.5f)
            .SetLink(mesh->gameObject())
            .OnComplete([ref] {
                if (ref) ref->gameObject().SetActive(true);
            });
    }
    StartCoroutine(Swarm());
    // Each Init adds a listener, so a reused arrow needs OnEnd cleared beforehand or the burst
    // runs more than once.
    OnEnd.Add(this, &BeeArrow::EndBurst);
}

platform::Routine BeeArrow::Swarm() {
    platform::ParticleSystem* swarm = arrowArroundParticles.get();
    if (!swarm) co_return;
    swarm->gameObject().SetActive(true);
    // Without a sender or its data, the swarm falls back to a single bee.
    const ArrowmanData* data = sender ? sender->GetData() : nullptr;
    // One bee per projectile of the thrower's volley.
    swarm->SetBurst(0, {0, data ? data->GetArrows() : 1, 1, 0.01f});
    swarm->Play();
    co_await platform::WaitSeconds(0.5f);
}

void BeeArrow::EndBurst(Arrow* /*ended*/) {
    if (platform::ParticleSystem* burst = subEmmiter.get()) burst->gameObject().SetActive(true);
    platform::ParticleSystem* swarm = arrowArroundParticles.get();
    if (!swarm) return;
    // These expired records overwrite the swarm below and make its bees vanish. The sub-emitter
    // has to fire before that write, while the live bees still exist.
    for (auto& p : particles) p.remainingLifetime = 0;
    // The sub-emitter fires once per live bee; doing it per record would
    // fire the whole swarm two hundred times.
    swarm->TriggerSubEmitter(0);
    swarm->SetParticles(particles, static_cast<int>(particles.size()));
}

void BeeArrow::UpdateAnimation(bool /*rotateForward*/) { Arrow::UpdateAnimation(false); }

}  // namespace Keldrath_Game::Gameplay
