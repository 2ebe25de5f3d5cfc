/*
 * Looks up level rewards by region and level, clamping both indexes to the table.
 */
#include "framework/levels/levels_rewards_data.h"

#include <algorithm>

#include "framework/config/config_assets.h"
#include "framework/log/print.h"

LevelsRewardsData::RewardData LevelsRewardsData::GetReward(int region, int level) const {
    if (nationsRewards.empty()) return {};
    // With three regions, region 7 reads the last one, index 2.
    const auto r = static_cast<std::size_t>(std::clamp(region, 0, static_cast<int>(nationsRewards.size()) - 1));
    const auto& rows = nationsRewards[r].rewards;
    if (rows.empty()) return {};
    const auto l = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1));
    return rows[l];
}

// Answers a level number counted from 1, so gems in row 0 give 1, and 0 means none.
int LevelsRewardsData::GetFirstLevelRewardWithGems() const {
    if (nationsRewards.empty()) return 0;
    const auto& rows = nationsRewards.front().rewards;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].gemsCount != 0) return static_cast<int>(i) + 1;
    return 0;
}

std::shared_ptr<LevelsRewardsData> LevelsRewardsData::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<LevelsRewardsData>(name)) return found;
    auto asset = std::make_shared<LevelsRewardsData>();
    // A failed read is only logged: the object is still registered, and without rows GetReward
    // answers a default reward.
    if (!ConfigAssets::Read(name, *asset)) Print::LogError("LevelsRewardsData: asset " + name + " missing");
    return ConfigAssets::Put(name, asset);
}
