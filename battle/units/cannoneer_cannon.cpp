/*
 * Ties the inherited volley-start callback to one burst of sound, particles and clip, skipped
 * whole while the base class reports an idle gunner.
 */
#include "battle/units/cannoneer_cannon.h"

#include "framework/audio/audio_manager.h"
#include "platform/animation/animation.h"

namespace Keldrath_Game::Gameplay {

void CannoneerCannon::Init() { OnVolleyStart([this] { Shot(); }); }

void CannoneerCannon::Shot() {
    if (GunnerIdle()) return;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::cannonShot);
    PlayParticles();
    if (platform::Animation* a = animation.get()) a->Play();
}

}  // namespace Keldrath_Game::Gameplay
