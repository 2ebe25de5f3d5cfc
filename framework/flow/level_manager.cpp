#include "framework/flow/level_manager.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"

namespace Template::Managers {

LevelManager::Bastion* LevelManager::Player() const noexcept { return player.get(); }

LevelManager::Bastion* LevelManager::Enemy() {
    if (!enemy) enemy = world().FindObjectOfType<Keldrath_Game::Gameplay::Enemy_Bastion>(true);
    return enemy.get();
}

void LevelManager::Start() {
    if (auto* camera = world().FindObjectOfType<Template::CameraFollow>()) camera->globalOffcet = globalCameraOffcet;
    if (auto& gameData = GameManager::GameData) {
        auto& main = gameData->main;
        if (main.saves && main.saves->GetBool(Prefs::GameCompleted))
            bonusCoins += gameData->afterGameOptions.rewardBonus;
        if (main.levelsData) cachedReward = main.levelsData->GetReward();
    }
    if (Bastion* p = Player()) p->Init();
    OnChangeTurn.Raise();
}

void LevelManager::InitMans() {
    if (battleStarted_) return;
    battleStarted_ = true;
    if (Bastion* p = Player())
        if (auto* m = p->GetMans()) m->Init();
    if (Bastion* e = Enemy())
        if (auto* m = e->GetMans()) m->Init();
    OnChangeTurn.Raise();
    StartBattle.Raise();
    if (auto* p = dynamic_cast<Keldrath_Game::Gameplay::Player_Bastion*>(Player())) p->MoveTrajectoryToCenter();
}

void LevelManager::NextTurn() {
    OnNextTurnTriggered.Raise();
    if (IsAutoTurns || turn == Turn::Enemy) ManualNextTurn();
}

void LevelManager::ManualNextTurn() {
    turn = turn == Turn::Enemy ? Turn::Player : Turn::Enemy;
    if (Bastion* p = Player()) {
        p->SetEnabled(turn == Turn::Player);
        if (turn == Turn::Player) {
            p->Init();
            OnPlayerTurn.Raise();
        }
    }
    if (Bastion* e = Enemy()) {
        e->SetEnabled(turn == Turn::Enemy);
        if (turn == Turn::Enemy) {
            e->Init();
            if (GameManager::GameStage == Managers::GameStage::Game) ++enemyTurns;
        }
    }
    OnChangeTurn.Raise();
}

}  // namespace Template::Managers
