#pragma once

#include "framework/levels/levels_rewards_data.h"
#include "platform/core/component.h"

// On a boss level's root content object, below which its bosses and towers
// stand: the level's reward, fetched from the level plan once the level flow
// is ready. The level-end bookkeeping, the roulette, the coin burst and the
// boss lose screen read it.
class BossGameplay_LevelSettings : public platform::Component {
public:
    float _multiply = 1;
    int battlePassPoints = 1;
    LevelsRewardsData::RewardData cachedReward;
    bool fetched = false;

    [[nodiscard]] float RewardCoins() const noexcept { return static_cast<float>(cachedReward.coinsCount); }
    [[nodiscard]] float RewardGems() const noexcept { return static_cast<float>(cachedReward.gemsCount); }
    [[nodiscard]] int BattlePassPoints() const noexcept { return battlePassPoints; }
    [[nodiscard]] float Multiply() const noexcept { return _multiply; }
    void SetMultiply(float value) noexcept { _multiply = value; }

    void Start() override;

private:
    platform::Routine FetchReward();
};
