/*
 * Gives an object and the particle systems under it, inactive ones too, one common scale.
 */
#include "lobby/visual/particle_size_scaler.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

void ParticleSizeScaler::SetScale(float scale) {
    transform().SetLocalScale({scale, scale, scale});
    for (platform::ParticleSystem* system : gameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) {
        auto& size = system->sizeOverLifetime;
        // A system without the module keeps the sizes it was authored with.
        if (!size.enabled) continue;
        // Written over, not multiplied in: SetScale(2) called twice leaves 2, not 4.
        size.xMultiplier = scale;
        size.yMultiplier = scale;
        size.zMultiplier = scale;
        size.sizeMultiplier = scale;
    }
}
