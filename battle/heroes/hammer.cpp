/*
 * Gives the hammer its landing mass and strike effect, and passes hits on units to the thrower's
 * thunder spawner. The spawner is looked up at the first hit that needs it and then kept.
 */
#include "battle/heroes/hammer.h"

#include "battle/heroes/electric_thunder_effect_spawner.h"
#include "battle/projectiles/arrow.h"
#include "battle/units/arrowman.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"

void Hammer::SetMass() {
    if (platform::Rigidbody* body = rb.get()) body->SetMass(massAfterEnd);
    if (platform::ParticleSystem* strike = strikeParticles.get()) {
        // Detached first, so the effect stays behind when the hammer moves on; the rotation is
        // then zeroed in world space, whatever the hammer's tilt.
        strike->transform().SetParent(nullptr, true);
        strike->transform().SetEulerAngles(platform::Vector3::Zero());
        strike->gameObject().SetActive(true);
        strike->Play(true);
    }
}

void Hammer::OnHitHuman(Keldrath_Game::Gameplay::Arrowman* arrowman) {
    if (!spawner) {
        const Keldrath_Game::Gameplay::Arrow* projectile = arrow.get();
        // The way to the spawner leads from the projectile to its sender and that unit's children.
        // If a link is missing, the hit has no electric effect and is logged, and the next hit
        // searches again.
        const Keldrath_Game::Gameplay::Arrowman* thrower = projectile ? projectile->Sender() : nullptr;
        if (thrower) spawner = thrower->gameObject().GetComponentInChildren<ElectricThunderEffectSpawner>(true);
    }
    if (ElectricThunderEffectSpawner* s = spawner.get()) {
        s->OnHitHuman(arrowman);
        return;
    }
    Print::LogError("Hammer hit without the thrower's thunder spawner");
}
