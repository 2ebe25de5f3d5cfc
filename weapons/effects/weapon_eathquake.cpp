/*
 * Runs a single timed sequence at the enemy centre found on start: shake, blast, then removal of
 * the effect.
 */
#include "weapons/effects/weapon_eathquake.h"

#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "weapons/bomb/bomb_explosion.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

void WeaponEathquake::Start() {
    center = Center(Effects::EnemyMans());
    StartDemo(center, {});
    StartCoroutine(Quake());
    audioManager::PlayFxAudioStatic(audioManager::FxType::earthQuake);
}

platform::Routine WeaponEathquake::Quake() {
    co_await platform::WaitSeconds(1.5f);
    CameraShake::Shake(shaker);
    // The blast comes halfway through the shake: with a duration of 2, it goes off 1 second after
    // the shake begins and 2.5 seconds after the start.
    co_await platform::WaitSeconds(shaker.duration * 0.5f);
    if (Bomb::BombExplosion* blast = bomb.get()) {
        blast->transform().SetPosition(center);
        blast->Explosion();
    }
    co_await platform::WaitSeconds(1);
    StopDemo();
    world().Destroy(gameObject());
}

}  // namespace Keldrath_Game::SuperWeapons
