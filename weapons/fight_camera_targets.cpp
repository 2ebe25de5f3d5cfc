/*
 * Answers the level camera's questions by looking up the current bastions on each call, so no
 * bastion is held between calls.
 */
#include "weapons/fight_camera_targets.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/cutscene/demo_fixer.h"

namespace Keldrath_Game::SuperWeapons {

float FightCameraTargets::PlayerAimForce() {
    auto* player = dynamic_cast<Gameplay::Player_Bastion*>(Gameplay::Bastion::PlayerSide());
    return player ? player->GetForce() : 0.0f;
}

// Returns nullopt when there is no army, because Center would answer a null army with the origin,
// which looks like a real position.
std::optional<platform::Vector3> FightCameraTargets::EnemyCenter() {
    Gameplay::Bastion* enemy = Gameplay::Bastion::EnemySide();
    Gameplay::BastionMans* army = enemy ? enemy->GetMans() : nullptr;
    if (!army) return std::nullopt;
    return calculator.Center(army);
}

void FightCameraTargets::ReleaseCutsceneHold() {
    DemoFixer::DisableSmooth();
}

}  // namespace Keldrath_Game::SuperWeapons
