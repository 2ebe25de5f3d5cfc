#pragma once

#include <cstdint>
#include <memory>

namespace Heroes {
class HeroData;
}
namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}

namespace Lobby {

// Any meta-game reward: its kind, its count and the asset of a hero or magic
// reward.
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
    std::shared_ptr<Heroes::HeroData> heroData;
    // The super weapon of a Magic reward.
    std::shared_ptr<Keldrath_Game::Scriptable::SuperWeaponObject> superWeaponManager;

    ProgressionReward() = default;
    // One card of that hero.
    explicit ProgressionReward(std::shared_ptr<Heroes::HeroData> hero)
        : rewardType(ERewardType::Hero), count(1), heroData(std::move(hero)) {}
};

}  // namespace Lobby
