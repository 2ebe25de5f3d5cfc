/*
 * Keeps a single shield standing, counts the player's turns and then shrinks the dome away. Start
 * replaces any earlier shield and subscribes to the current level's turn changes, and the count
 * that reaches the limit calls DestroyShield. Removal runs in steps, a delay, then a scale tween,
 * then destruction, and each callback looks its object up again through a Ref. The depth enabler
 * at the end works apart from this and only switches the game camera's depth mode.
 */
#include "weapons/effects/weapon_shield.h"

#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

using Template::Managers::GameManager;

void WeaponShield::Start() {
    if (WeaponShield* old = Instance.get(); old && old != this) old->DestroyShield();
    Instance = this;
    if (auto* level = GameManager::CurrentLevel.get()) {
        level_ = level;
        level->OnChangeTurn.Add(this, &WeaponShield::OnChangeTurn);
    }
    audioManager::PlayFxAudioStatic(audioManager::FxType::shieldOn);
}

void WeaponShield::OnChangeTurn() {
    if (!Effects::IsPlayersTurn()) return;
    // With enemyTurns at 2, the first counted turn leaves count at 1 and the second makes it 2 and
    // starts the removal.
    if (++count >= enemyTurns) DestroyShield();
}

void WeaponShield::DestroyShield() {
    // Unsubscribing first means no later turn change can count while the dome waits out its delay.
    StopListening();
    if (removing_) return;
    removing_ = true;
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    const platform::Ref<WeaponShield> self(this);
    world().Delay(
        1.5f,
        [self] {
            WeaponShield* shield = self.get();
            if (!shield) return;
            audioManager::PlayFxAudioStatic(audioManager::FxType::shieldOff);
            platform::GameObject& obj = shield->gameObject();
            const platform::Ref<platform::GameObject> dome(&obj);
            // The target is a fraction of the current scale, so the dome keeps its proportions
            // while it shrinks.
            platform::Tween::Scale(obj.transform(), obj.transform().localScale() * 0.001f, 2)
                .SetLink(obj)
                .OnComplete([dome] {
                    if (platform::GameObject* o = dome.get()) o->world().Destroy(*o);
                });
        },
        options);
}

void WeaponShield::StopListening() {
    if (auto* level = level_.get()) level->OnChangeTurn.RemoveOwner(this);
    level_ = nullptr;
}

void WeaponShield::OnDestroy() {
    StopListening();
    SkillWeapon::OnDestroy();
}

}  // namespace Keldrath_Game::SuperWeapons

namespace SuperWeapons {

void WeaponShieldDepthEnabler::OnVisibilityChanged(bool seen) {
    auto* level = Template::Managers::GameManager::CurrentLevel.get();
    if (level && level->water) return;
    platform::Camera* camera = Template::Managers::GameManager::Camera.get();
    if (!camera) return;
    if (seen)
        camera->depthTextureMode |= static_cast<int>(platform::DepthTextureMode::Depth);
    else
        camera->depthTextureMode = static_cast<int>(platform::DepthTextureMode::None);
}

}  // namespace SuperWeapons
