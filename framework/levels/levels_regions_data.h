#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/config/e_unit_nation.h"
#include "framework/levels/levels_rewards_data.h"
#include "framework/levels/map_data.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Keldrath_Game::Scriptable {

// The level plan: regions with their level scenes and extras. Together with
// the saved map progress it decides which scene is played next, how a win
// advances, when a region is finished, and the random replay once every
// region is open. Pictures, chests and scenes are referenced by name.
class LevelsRegionsData : public Template::Scriptable::CustomConfigAsset {
public:
    struct Region {
        struct AdittionalBosses {
            std::string levelName;
            std::string bossIcon;
            [[nodiscard]] const std::string& LevelName() const noexcept { return levelName; }
            [[nodiscard]] const std::string& BossIcon() const noexcept { return bossIcon; }
            template <class V>
            void Visit(V& v) {
                v("levelName", levelName);
                v("bossIcon", bossIcon);
            }
        };

        struct BonusLevel {
            enum class Icon : std::int32_t { Money = 0, Key = 1, Chest = 2, HardLevel = 3 };
            std::string level;           // scene after which the bonus comes
            std::string bonusLevelName;  // the bonus scene
            Icon icon = Icon::Money;
            [[nodiscard]] const std::string& Level() const noexcept { return level; }
            [[nodiscard]] const std::string& BonusLevelName() const noexcept { return bonusLevelName; }
            [[nodiscard]] Icon Sprite() const noexcept { return icon; }
            template <class V>
            void Visit(V& v) {
                v("level", level);
                v("bonusLevelName", bonusLevelName);
                v("icon", icon);
            }
        };

        struct ChestReward {
            std::string level;
            std::string chestSo;  // name of a chest asset of the lobby
            [[nodiscard]] const std::string& Level() const noexcept { return level; }
            [[nodiscard]] const std::string& ChestSo() const noexcept { return chestSo; }
            template <class V>
            void Visit(V& v) {
                v("level", level);
                v("chestSo", chestSo);
            }
        };

        struct HardLevel {
            std::string level;
            [[nodiscard]] const std::string& Level() const noexcept { return level; }
            template <class V>
            void Visit(V& v) {
                v("level", level);
            }
        };

        std::string regionName;
        EUnitNation nationType = EUnitNation::NoNation;
        std::string locationIcon;
        std::int32_t bossPerLevels = 10;
        bool haveBoss = false;
        std::string bossLevel;
        std::string bossIcon;
        std::vector<AdittionalBosses> additionalBossesData;
        std::vector<BonusLevel> additionalBonuses;
        std::vector<ChestReward> additionalChests;
        std::vector<HardLevel> additionalHardLevels;
        std::vector<std::string> levels;

        [[nodiscard]] const std::string& Name() const noexcept { return regionName; }
        [[nodiscard]] EUnitNation NationType() const noexcept { return nationType; }
        [[nodiscard]] std::int32_t BossPerLevels() const noexcept { return bossPerLevels; }
        [[nodiscard]] const std::vector<AdittionalBosses>& AdditionalBossesData() const noexcept { return additionalBossesData; }
        [[nodiscard]] const std::vector<BonusLevel>& AdditionalBonuses() const noexcept { return additionalBonuses; }
        [[nodiscard]] const std::vector<ChestReward>& AdditionalChests() const noexcept { return additionalChests; }
        [[nodiscard]] const std::vector<HardLevel>& AdditionalHardLevels() const noexcept { return additionalHardLevels; }
        // Regular levels only; the boss level is not counted.
        [[nodiscard]] int LevelsCount() const noexcept { return static_cast<int>(levels.size()); }
        [[nodiscard]] bool HaveBoss() const noexcept { return haveBoss && !bossLevel.empty(); }
        [[nodiscard]] const std::string& GetBoss() const noexcept { return bossLevel; }
        [[nodiscard]] std::vector<std::string> GetLevelList() const { return levels; }
        [[nodiscard]] bool ContainsLevel(std::string_view name) const;
        // Past the regular levels: the boss level, or the first level in a
        // region without one. Empty text for a region without levels.
        [[nodiscard]] std::string GetLevel(int index) const;
        // (location icon, boss icon) for the levels from `index` on.
        [[nodiscard]] std::pair<std::string, std::string> GetIcons(int index) const;

        template <class V>
        void Visit(V& v) {
            v("regionName", regionName);
            v("nationType", nationType);
            v("locationIcon", locationIcon);
            v("bossPerLevels", bossPerLevels);
            v("haveBoss", haveBoss);
            v("bossLevel", bossLevel);
            v("bossIcon", bossIcon);
            v("additionalBossesData", additionalBossesData);
            v("additionalBonuses", additionalBonuses);
            v("additionalChests", additionalChests);
            v("additionalHardLevels", additionalHardLevels);
            v("levels", levels);
        }
    };

    using AdittionalBosses = Region::AdittionalBosses;
    using BonusLevel = Region::BonusLevel;
    using ChestReward = Region::ChestReward;
    using HardLevel = Region::HardLevel;

    struct OpenNationHolder {
        EUnitNation unitNation = EUnitNation::NoNation;
        EUnitNation region = EUnitNation::NoNation;  // the region whose nationType equals it
        std::int32_t levelNumber = 0;
        [[nodiscard]] EUnitNation UnitNation() const noexcept { return unitNation; }
        [[nodiscard]] EUnitNation Region() const noexcept { return region; }
        [[nodiscard]] std::int32_t LevelNumber() const noexcept { return levelNumber; }
        template <class V>
        void Visit(V& v) {
            v("unitNation", unitNation);
            v("region", region);
            v("levelNumber", levelNumber);
        }
    };

    std::vector<Region> regions;
    std::vector<OpenNationHolder> nations;
    std::string saveDataAsset = "Saves";  // names of the referenced assets
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saveData;
    std::string rewardsDataAsset = "LevelsRewardsData";
    std::shared_ptr<LevelsRewardsData> rewardsData;
    float progressFromLevel = 0.1f;
    // The scenes allowed as random replay levels (the root asset's list); empty allows all.
    std::vector<std::string> randomLevelList;

    // The map progress of the running game, shared with the world map.
    static inline mapData data;

    [[nodiscard]] const std::vector<OpenNationHolder>& Nations() const noexcept { return nations; }
    [[nodiscard]] const std::shared_ptr<LevelsRewardsData>& RewardsData() const noexcept { return rewardsData; }
    [[nodiscard]] float levelProgress() const noexcept { return progressFromLevel; }
    [[nodiscard]] int RegionsCount() const noexcept { return static_cast<int>(regions.size()); }

    mapData& LoadData();
    // Writes the record under MapData and the save file; false when the file could not be written
    // or no record was loaded yet (nothing is written then).
    bool SaveData();
    bool SetMapData(const mapData& record);
    bool ReplaceData(const mapData& record);
    [[nodiscard]] static mapData& GetData() noexcept { return data; }
    [[nodiscard]] static mapData& GetMapData() noexcept { return data; }
    [[nodiscard]] static bool IsLoaded() noexcept { return loaded_; }

    // The scene to play now; may draw a random level or clear finishRegion, and then saves.
    [[nodiscard]] std::string GetCurrentLevel();
    void AddLevel();
    void AddLevelFromBoss();
    void SetFinishRegion();
    void TrySetRandomLevels();
    [[nodiscard]] LevelsRewardsData::RewardData GetReward();

    // Every region open: the random replay. A plan without regions has nothing to replay.
    [[nodiscard]] bool isRandom();
    [[nodiscard]] bool AllRegionsCompleted() const;
    [[nodiscard]] static bool isFinishRegion() noexcept { return data.finishRegion; }
    [[nodiscard]] static bool mustBeAnimateMap() noexcept { return data.finishRegion && data.isRandom; }
    // The current region is finished and the world map is to choose the next:
    // past its last level, or on the last level of a region without a boss.
    [[nodiscard]] bool IsRegionSelect() const;
    void ConfigureVisibility();

    [[nodiscard]] static int GetRegion() noexcept { return data.curRegionNumber; }
    [[nodiscard]] static int GetLevel() noexcept { return data.curLevelNumber; }
    [[nodiscard]] static int GetCurrentLevelIndex() noexcept { return data.curLevelNumber; }
    // The level just won, read after AddLevel: the one before the current index,
    // or the last level itself once a region without a boss is finished.
    [[nodiscard]] int FinishedLevelIndex() const;
    // The current region; a plan without regions answers an empty one.
    [[nodiscard]] const Region& GetRegionData() const;
    [[nodiscard]] const std::vector<Region>& GetAllRegions() const noexcept { return regions; }
    [[nodiscard]] int GetBossPerLevels() const { return GetRegionData().bossPerLevels; }
    [[nodiscard]] std::pair<std::string, std::string> GetCurrentIcons() const {
        return GetRegionData().GetIcons(data.curLevelNumber);
    }
    [[nodiscard]] static float GetFill() noexcept { return data.barProgress; }
    [[nodiscard]] static int GetColorID() noexcept { return data.barColor; }
    static void ResetColor() noexcept { data.barColor = 0; }

    [[nodiscard]] bool HaveLevel(std::string_view name) const { return GetRegionData().ContainsLevel(name); }
    [[nodiscard]] static bool IsBossLevel(std::string_view name);
    [[nodiscard]] bool IsHardLevel();
    [[nodiscard]] bool CanOpenSkins();
    [[nodiscard]] std::vector<EUnitNation> GetOpenedUnits(int curLevelNumber, int curRegionNumber,
                                                          const std::vector<std::int32_t>& openedRegions) const;

    // The stored JSON form of the record.
    [[nodiscard]] static std::string MapDataToJson(const mapData& record);
    // Nothing when the text is not a record.
    [[nodiscard]] static std::optional<mapData> MapDataFromJson(const std::string& text);

    // Reads the plan's asset file and attaches its store and reward table;
    // null when there is no such file.
    [[nodiscard]] static std::shared_ptr<LevelsRegionsData> Load(const std::string& name);
    void ResolveReferences();

    // Forgets the running progress (a new world starts unloaded).
    static void ResetStatic();

    template <class V>
    void Visit(V& v) {
        v("regions", regions);
        v("nations", nations);
        v("saveData", saveDataAsset);
        v("rewardsData", rewardsDataAsset);
        v("progressFromLevel", progressFromLevel);
    }

private:
    void RandomRegionLevel();
    void GenerateRandomLevel();
    void TrySetFinish();
    void AddLastRegion();
    void SetGameCompleted(bool value);
    [[nodiscard]] const Region& RegionAt(int index) const;

    static inline bool loaded_ = false;
};

}  // namespace Keldrath_Game::Scriptable
