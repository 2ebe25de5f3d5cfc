#pragma once

#include <cstdint>

#include "framework/flow/level_manager_logic.h"
#include "framework/flow/turn_side.h"
#include "framework/levels/levels_rewards_data.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace Template::Managers {

// The level's turn keeper: the two sides (the bastions), whose turn it is (only that
// side's bastion is enabled), the enemy turn count of the battle, the battle
// start and the level's per-scene settings (camera limits, coin multiplier,
// reward).
class LevelManager : public LevelManagerLogic {
public:
    enum class Turn : std::int32_t { Player = 0, Enemy = 1 };
    // The phase inside the level: Merge until the frame after the battle start.
    enum class GameStage : std::int32_t { Merge = 0, Game = 1 };

    platform::Ref<TurnSide> player;
    platform::Ref<TurnSide> enemy;

    platform::Event<> OnChangeTurn;
    platform::Event<> OnPlayerTurn;
    platform::Event<> StartBattle;
    platform::Event<> OnNextTurnTriggered;

    float multiply = 1;
    int enemyTurns = 0;
    bool haveBaloon = false;
    bool IsAutoTurns = true;
    float XMinCamera = -20;
    float XMaxCamera = 20;
    float EnemyZCamera = 0;
    float EnemyYCamera = 0;
    platform::Vector3 globalCameraOffcet{};
    bool water = false;
    int bonusCoins = 0;
    LevelsRewardsData::RewardData cachedReward;
    int currentEnv = 0;
    Turn turn = Turn::Player;
    GameStage gameStage = GameStage::Merge;

    [[nodiscard]] TurnSide* Player() const noexcept;
    // Found in the scene (and kept) when no enemy side was authored.
    [[nodiscard]] TurnSide* Enemy();
    [[nodiscard]] int RewardCoins() const noexcept { return cachedReward.coinsCount + bonusCoins; }
    [[nodiscard]] int RewardBricks() const noexcept { return cachedReward.bricksCount; }
    [[nodiscard]] int RewardGems() const noexcept { return cachedReward.gemsCount; }

    // Starts the battle: both armies are collected and the turn events fire.
    // Once per scene: collecting the armies again would list every archer twice.
    void InitMans();
    [[nodiscard]] bool battleStarted() const noexcept { return battleStarted_; }
    // A side has finished its move.
    void NextTurn();
    // Passes the turn unconditionally.
    void ManualNextTurn();

    void Start() override;

private:
    bool battleStarted_ = false;
};

}  // namespace Template::Managers
