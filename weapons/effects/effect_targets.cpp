#include "weapons/effects/effect_targets.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace Keldrath_Game::SuperWeapons::Effects {

using Template::Managers::GameManager;

Gameplay::Bastion* PlayerBastion() { return GameManager::CurrentLevel ? Gameplay::Bastion::PlayerSide() : nullptr; }
Gameplay::Bastion* EnemyBastion() { return GameManager::CurrentLevel ? Gameplay::Bastion::EnemySide() : nullptr; }

Gameplay::BastionMans* PlayerMans() {
    Gameplay::Bastion* b = PlayerBastion();
    return b ? b->GetMans() : nullptr;
}

Gameplay::BastionMans* EnemyMans() {
    Gameplay::Bastion* b = EnemyBastion();
    return b ? b->GetMans() : nullptr;
}

bool IsPlayersTurn() {
    auto* level = GameManager::CurrentLevel.get();
    return level && level->turn == Template::Managers::LevelManager::Turn::Player;
}

void PlayAt(platform::ParticleSystem* effect, const platform::Vector3& at) {
    if (!effect) return;
    effect->transform().SetPosition(at);
    effect->Play(true);
}

}  // namespace Keldrath_Game::SuperWeapons::Effects
