#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "lobby/config/multipliers_data_object.h"

namespace Arena {
class ArenaItemObject;
}
namespace Heroes {
class HeroData;
}
namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}

namespace Lobby {

struct Lobby_ChestSO;

// The one reward record of the meta game: battle-pass and glory-road steps,
// chest cards, quest rewards, packs and arena prizes. Authored rewards name
// their chest by uid, their super weapon by asset name and their hero by id;
// the lobby configuration resolves them when it loads.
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
    static constexpr int kChestTypes = 5;

    std::int32_t scores = 0;
    std::int32_t count = 1;
    ERewardType rewardType = ERewardType::Coins;
    std::int32_t coinsCount = 0;
    std::int32_t gemsCount = 0;
    std::int32_t skipitsCount = 0;
    std::int32_t archerLevel = 0;
    EUnitNation unitNation = EUnitNation::NoNation;
    bool isRandomUnitNation = false;
    // Authored references, resolved into the members below.
    std::int32_t chestUid = -1;
    std::string superWeapon;
    std::int32_t heroID = -1;

    std::shared_ptr<Lobby_ChestSO> chestObject;
    std::shared_ptr<Keldrath_Game::Scriptable::SuperWeaponObject> superWeaponManager;
    std::shared_ptr<const Arena::ArenaItemObject> arenaItem;
    std::shared_ptr<Heroes::HeroData> heroData;
    bool showHeroPreview = false;

    ProgressionReward() = default;
    explicit ProgressionReward(std::shared_ptr<Lobby_ChestSO> chest);
    explicit ProgressionReward(std::shared_ptr<Heroes::HeroData> hero, bool showPreview = false);
    ProgressionReward(std::int32_t unitLevel, EUnitNation nation)
        : rewardType(ERewardType::Archer), archerLevel(unitLevel), unitNation(nation) {}

    [[nodiscard]] std::int32_t Scores() const noexcept { return scores; }
    [[nodiscard]] std::int32_t Count() const noexcept { return count; }
    [[nodiscard]] ERewardType RewardType() const noexcept { return rewardType; }
    [[nodiscard]] std::int32_t CoinsCount() const noexcept { return coinsCount; }
    [[nodiscard]] std::int32_t GemsCount() const noexcept { return gemsCount; }
    [[nodiscard]] std::int32_t SkipitsCount() const noexcept { return skipitsCount; }
    [[nodiscard]] std::int32_t ArcherLevel() const noexcept { return archerLevel; }
    [[nodiscard]] EUnitNation UnitNation() const noexcept { return unitNation; }
    [[nodiscard]] bool IsRandomUnitNation() const noexcept { return isRandomUnitNation; }
    [[nodiscard]] bool ShowHeroPreview() const noexcept { return showHeroPreview; }
    // The chest's cards; none without a chest.
    [[nodiscard]] const std::vector<ProgressionReward>& ChestRewards() const;
    void SetScores(std::int32_t value) noexcept { scores = value; }

    // The reward scaled for the player's progress by the row (the default
    // row when null): coins times the row's factor, truncated toward zero; a
    // chest copied (isCloned) with every card scaled, nested chests too; an
    // archer raised by the row's bonus. Other kinds come back unchanged.
    [[nodiscard]] ProgressionReward RecursiveCloning(
        const Template::Scriptable::MultipliersDataObject::Multiplier* row = nullptr) const;
    // A run-time copy of the chest with its cards, marked isCloned.
    void CloneChest();
    void AddToChestReward(const ProgressionReward& card);

    template <class V>
    void Visit(V& v) {
        v("scores", scores);
        v("count", count);
        v("rewardType", rewardType);
        v("coinsCount", coinsCount);
        v("gemsCount", gemsCount);
        v("skipitsCount", skipitsCount);
        v("chest", chestUid);
        v("archerLevel", archerLevel);
        v("unitNation", unitNation);
        v("isRandomUnitNation", isRandomUnitNation);
        v("superWeapon", superWeapon);
        v("hero", heroID);
    }
};

}  // namespace Lobby
