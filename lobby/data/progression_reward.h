#pragma once

#include <cstdint>

namespace Lobby {

// Any meta-game reward. For now only its kinds; amounts come with the grants.
struct ProgressionReward {
    enum class ERewardType : std::int32_t {
        Coins = 0,
        Chest = 1,
        Archer = 2,
        Magic = 3,
        Gems = 4,
        Skipits = 5,
        Hero = 6,
        ArenaItem = 7,
    };
    enum class EChestType : std::int32_t { Wood = 0, Bronze = 1, Silver = 2, Gold = 3, Legendary = 4 };

    ERewardType rewardType = ERewardType::Coins;
    std::int32_t count = 0;
};

}  // namespace Lobby
