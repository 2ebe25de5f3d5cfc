/*
 * Keeps the turn order between the player's and the enemy's side. InitMans collects both armies
 * once and starts the battle, then each finished move arrives at NextTurn, which may pass the turn
 * on through ManualNextTurn. Listeners follow the changes through the OnChangeTurn event.
 */
#include "framework/flow/level_manager.h"

#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"

namespace Template::Managers {

TurnSide* LevelManager::Player() const noexcept {
    return player.get();
}

TurnSide* LevelManager::Enemy() {
    if (!enemy)
        for (TurnSide* side : world().FindObjectsOfType<TurnSide>(true))
            if (side->IsEnemySide()) {
                enemy = side;
                break;
            }
    return enemy.get();
}

void LevelManager::Start() {
    if (auto* camera = world().FindObjectOfType<Template::CameraFollow>()) camera->globalOffcet = globalCameraOffcet;
    if (auto& gameData = GameManager::GameData) {
        auto& main = gameData->main;
        // A completed game adds its bonus on top of the level's reward: 100 coins with a bonus of
        // 20 make RewardCoins return 120.
        if (main.saves && main.saves->GetBool(Prefs::GameCompleted))
            bonusCoins += gameData->afterGameOptions.rewardBonus;
        if (main.levelsData) cachedReward = main.levelsData->GetReward();
    }
    if (TurnSide* p = Player()) p->Init();
    OnChangeTurn.Raise();
}

void LevelManager::InitMans() {
    if (battleStarted_) return;
    // Set before the armies are collected, so a call made from one of the steps below returns at
    // once.
    battleStarted_ = true;
    if (TurnSide* p = Player()) p->InitArmy();
    if (TurnSide* e = Enemy()) e->InitArmy();
    OnChangeTurn.Raise();
    StartBattle.Raise();
    if (TurnSide* p = Player()) p->OnBattleStarted();
}

void LevelManager::NextTurn() {
    OnNextTurnTriggered.Raise();
    // On the player's turn with IsAutoTurns off, only the event above fires and the turn stays
    // until ManualNextTurn is called.
    if (IsAutoTurns || turn == Turn::Enemy) ManualNextTurn();
}

void LevelManager::ManualNextTurn() {
    turn = turn == Turn::Enemy ? Turn::Player : Turn::Enemy;
    if (TurnSide* p = Player()) {
        p->SetEnabled(turn == Turn::Player);
        if (turn == Turn::Player) {
            p->Init();
            OnPlayerTurn.Raise();
        }
    }
    if (TurnSide* e = Enemy()) {
        e->SetEnabled(turn == Turn::Enemy);
        if (turn == Turn::Enemy) {
            e->Init();
            // This is the global stage, not this class's own GameStage, so enemy turns outside the
            // Game stage are not counted.
            if (GameManager::GameStage == Managers::GameStage::Game) ++enemyTurns;
        }
    }
    OnChangeTurn.Raise();
}

}  // namespace Template::Managers
