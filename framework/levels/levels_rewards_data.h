#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"

// The reward of every level of the plan: one list of rows per region, in the
// order of the plan's regions; a region with a boss has the boss row last.
class LevelsRewardsData : public Template::Scriptable::CustomConfigAsset {
public:
    struct RewardData {
        std::int32_t levelCount = 0;
        std::int32_t coinsCount = 0;
        std::int32_t bricksCount = 0;
        std::int32_t gemsCount = 0;

        RewardData() = default;
        RewardData(std::int32_t coins, std::int32_t bricks, std::int32_t gems)
            : coinsCount(coins), bricksCount(bricks), gemsCount(gems) {}
        [[nodiscard]] std::int32_t CoinsCount() const noexcept { return coinsCount; }
        [[nodiscard]] std::int32_t BricksCount() const noexcept { return bricksCount; }
        [[nodiscard]] std::int32_t GemsCount() const noexcept { return gemsCount; }
        bool operator==(const RewardData&) const = default;

        template <class V>
        void Visit(V& v) {
            v("levelCount", levelCount);
            v("coinsCount", coinsCount);
            v("bricksCount", bricksCount);
            v("gemsCount", gemsCount);
        }
    };

    struct NationRewardData {
        std::string name;
        std::vector<RewardData> rewards;

        NationRewardData() = default;
        NationRewardData(std::string n, std::vector<RewardData> r) : name(std::move(n)), rewards(std::move(r)) {}
        [[nodiscard]] const std::vector<RewardData>& Rewards() const noexcept { return rewards; }

        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("rewards", rewards);
        }
    };

    struct NationsBombCost {
        std::int32_t level = 0;
        float magicCost = 0;
        [[nodiscard]] std::int32_t Level() const noexcept { return level; }
        [[nodiscard]] float MagicCost() const noexcept { return magicCost; }

        template <class V>
        void Visit(V& v) {
            v("level", level);
            v("magicCost", magicCost);
        }
    };

    std::vector<NationRewardData> nationsRewards;
    std::vector<NationsBombCost> nationsMagicCost;
    float randomLevelsCost = 5;

    [[nodiscard]] const std::vector<NationsBombCost>& NationsMagicCost() const noexcept { return nationsMagicCost; }
    [[nodiscard]] float RandomLevelsCost() const noexcept { return randomLevelsCost; }

    // The row of that region and level index. Indexes past the authored rows
    // read the region's last row (an empty reward when the region has none),
    // so a plan that outgrew its table pays something instead of failing.
    [[nodiscard]] RewardData GetReward(int region, int level) const;
    // 1-based position of the first row of region 0 that gives gems; 0 when none does.
    [[nodiscard]] int GetFirstLevelRewardWithGems() const;
    void SetNationRewards(std::vector<NationRewardData> list) { nationsRewards = std::move(list); }

    // The shared asset of that name; an empty table (logged) when its file is missing.
    [[nodiscard]] static std::shared_ptr<LevelsRewardsData> Load(const std::string& name);

    template <class V>
    void Visit(V& v) {
        v("nationsRewards", nationsRewards);
        v("nationsMagicCost", nationsMagicCost);
        v("randomLevelsCost", randomLevelsCost);
    }
};
