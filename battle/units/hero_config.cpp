/*
 * Waits for the unit's OnInit and then sorts the hero by side. One in the current player's bastion
 * may get extra health and gets a shout after its last arrow and a turn listener; one elsewhere
 * gets a sound on death. The listener ids are kept, with 0 meaning none, so that Init does not
 * double a subscription and RemoveListeners can undo it.
 */
#include "battle/units/hero_config.h"

#include <optional>

#include "battle/bastion/bastion.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game {

using Gameplay::Arrowman;
using Template::Managers::GameManager;

void HeroConfig::Awake() {
    // An arrowman assigned beforehand wins over the one on this object.
    if (!arrowman) arrowman = gameObject().GetComponent<Arrowman>();
    if (auto* man = arrowman.get()) initListener_ = man->OnInit.Add(this, &HeroConfig::Init);
}

void HeroConfig::Init() {
    Arrowman* man = arrowman.get();
    if (!man) return;
    auto* level = GameManager::CurrentLevel.get();
    auto* side = man->mans.get();
    auto* bastion = side ? side->GetBastion() : nullptr;
    // A hero whose level or bastion cannot be found fails this test too and is treated like an
    // enemy's.
    if (bastion && level && bastion == Gameplay::Bastion::Of(level->Player())) {
        if (!turnListener_) turnListener_ = level->OnChangeTurn.Add(this, &HeroConfig::CheckIsHeroSingle);
        const auto& heroHealth = Gameplay::BattleHooks::selectedHeroHealth;
        if (auto* data = man->data.get()) {
            // A missing hook and an empty answer both leave the health alone. An extra of 25 on
            // 100 sets health and startHealth to 125, so the hero still starts full.
            if (const std::optional<float> extra = heroHealth ? heroHealth() : std::nullopt) {
                const float health = data->health + *extra;
                data->health = health;
                data->startHealth = health;
            }
        }
        if (!shoutListener_) shoutListener_ = man->OnLastArrowSend.Add(this, &HeroConfig::PlayShoutSound);
    } else if (auto* data = man->data.get()) {
        if (!deathListener_) deathListener_ = data->OnDeath.Add([this] { PlayDeathSound(); });
    }
}

void HeroConfig::PlayShoutSound() { audioManager::PlayFxAudioStatic(shoutFx); }

void HeroConfig::PlayDeathSound() {
    audioManager::PlayFxAudioStatic(audioManager::FxType::onEnemyHeroDead);
    Print::Log("HERO DEAD SOUND");
}

void HeroConfig::CheckIsHeroSingle() {
    auto* level = GameManager::CurrentLevel.get();
    Arrowman* man = arrowman.get();
    if (!level || !man || level->enemyTurns <= 0) return;
    auto* side = man->mans.get();
    if (!side || side->Arrowmans.size() != 1 || side->Arrowmans.front().get() != man) return;
    // The enemy's single-hero volley options come with the battle's volleys.
    level->OnChangeTurn.Remove(turnListener_);
    turnListener_ = 0;
}

void HeroConfig::RemoveListeners() {
    if (auto* man = arrowman.get()) {
        man->OnInit.Remove(initListener_);
        man->OnLastArrowSend.Remove(shoutListener_);
        if (auto* data = man->data.get()) data->OnDeath.Remove(deathListener_);
    }
    // The level outlives a replaced hero.
    if (auto* level = GameManager::CurrentLevel.get(); level && turnListener_) level->OnChangeTurn.Remove(turnListener_);
    // Zeroed ids leave a second call nothing to remove from the level.
    initListener_ = turnListener_ = shoutListener_ = deathListener_ = 0;
}

void HeroConfig::OnDestroy() { RemoveListeners(); }

}  // namespace Keldrath_Game
