#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/config/debug_level.h"
#include "framework/config/e_logs_type.h"
#include "framework/config/e_unit_nation.h"
#include "framework/config/json_vector3_ref.h"
#include "framework/config/unit_template.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game::Scriptable {
class LevelsRegionsData;
}

namespace Template::Scriptable {

class AbstractSavesDataObject;
class TicketsRewardedData;

// The root configuration asset: the save store, the level plan, lobby and shop
// settings, archer templates by nation and level, boss-mode units and a few
// gameplay and logging options. Authored values come from the data file of the
// same name; templates, materials and sub-assets are referenced by name.
class GameDataObject : public CustomConfigAsset {
public:
    static constexpr const char* kStandardName = "GameData";
    static constexpr const char* kMissingError = "Varnet: GameData missing. Go to Menu>Tools>Varnet...";

    struct GDOMain {
        std::string playerPrefab;
        std::string canvas;
        std::string savesAsset = "Saves";  // the store asset's name
        std::shared_ptr<AbstractSavesDataObject> saves;
        bool startByTap = false;
        std::string levelsDataAsset = "LevelsRegionsData";
        std::shared_ptr<Keldrath_Game::Scriptable::LevelsRegionsData> levelsData;
        std::string lobbyData;
        std::string _shopSettingsSo;
        std::vector<std::string> randomLevelList;

        template <class V>
        void Visit(V& v) {
            v("playerPrefab", playerPrefab);
            v("canvas", canvas);
            v("saves", savesAsset);
            v("startByTap", startByTap);
            v("levelsData", levelsDataAsset);
            v("lobbyData", lobbyData);
            v("_shopSettingsSo", _shopSettingsSo);
            v("randomLevelList", randomLevelList);
        }
    };

    template <class TUnit>
    struct UnitsHolder {
        EUnitNation nation = EUnitNation::NoNation;
        std::int32_t weight = 0;
        std::vector<TUnit> units;
        std::string description = "nation description";

        [[nodiscard]] EUnitNation Nation() const noexcept { return nation; }
        [[nodiscard]] const std::vector<TUnit>& Units() const noexcept { return units; }
        [[nodiscard]] float Weight() const noexcept { return static_cast<float>(weight); }
        [[nodiscard]] const std::string& Description() const noexcept { return description; }

        template <class V>
        void Visit(V& v) {
            v("nation", nation);
            v("weight", weight);
            v("units", units);
            v("description", description);
        }
    };

    // Extras of the random replay once every region is done.
    struct AfterEndGame {
        float arrowBonus = 0;
        float heathBonus = 0;
        std::int32_t missPercent = 0;
        std::int32_t missCount = 0;
        std::string skin;  // material of the enemy's aiming arrows
        std::int32_t rewardBonus = 0;
        std::int32_t powerBonus = 0;

        template <class V>
        void Visit(V& v) {
            v("arrowBonus", arrowBonus);
            v("heathBonus", heathBonus);
            v("missPercent", missPercent);
            v("missCount", missCount);
            v("skin", skin);
            v("rewardBonus", rewardBonus);
            v("powerBonus", powerBonus);
        }
    };

    struct KeysOptions {
        std::string keyPrefab;
        float chance = 0;

        template <class V>
        void Visit(V& v) {
            v("keyPrefab", keyPrefab);
            v("chance", chance);
        }
    };

    struct BonusOptions {
        std::int32_t counterStart = 0;
        std::int32_t bonusLevelOfferLevel = 0;
        std::int32_t bonusLevelSkippedOfferLevel = 0;

        [[nodiscard]] std::int32_t CounterStart() const noexcept { return counterStart; }
        [[nodiscard]] std::int32_t BonusLevelOfferLevel() const noexcept { return bonusLevelOfferLevel; }
        [[nodiscard]] std::int32_t BonusLevelSkippedOfferLevel() const noexcept { return bonusLevelSkippedOfferLevel; }

        template <class V>
        void Visit(V& v) {
            v("counterStart", counterStart);
            v("bonusLevelOfferLevel", bonusLevelOfferLevel);
            v("bonusLevelSkippedOfferLevel", bonusLevelSkippedOfferLevel);
        }
    };

    struct LogsOptions {
        bool logsEnabled = false;
        ELogsType enabledLogs = ELogsType::None;

        [[nodiscard]] bool LogsEnabled() const noexcept { return logsEnabled; }
        [[nodiscard]] ELogsType EnabledLogs() const noexcept { return enabledLogs; }
        // Engine log kinds 0 to 4 (error, assert, warning, log, exception).
        [[nodiscard]] bool IsTypeContains(int logType) const noexcept;

        template <class V>
        void Visit(V& v) {
            v("logsEnabled", logsEnabled);
            v("enabledLogs", enabledLogs);
        }
    };

    using ArcherHolder = UnitsHolder<UnitTemplate>;

    DebugLevel debugLevel;
    GDOMain main;
    std::vector<ArcherHolder> units;
    std::vector<ArcherHolder> bossUnits;
    platform::Vector3 enventDeathForce{30, -30, 0};
    AfterEndGame afterGameOptions;
    KeysOptions keysOptions;
    // Owned by the ad-skip ticket feature, which attaches it.
    std::shared_ptr<TicketsRewardedData> ticketsRewardedData;
    BonusOptions bonusLevelOptions;
    LogsOptions logsOptions;
    bool devBuild = false;
    bool enableKeysSpawn = false;
    std::int32_t maxArrowsCount = 100;

    // Filled only by CacheGameDatas.
    static inline std::optional<std::map<std::string, std::shared_ptr<GameDataObject>>> CachedGameDatas;

    [[nodiscard]] const std::vector<ArcherHolder>& Units() const noexcept { return units; }
    [[nodiscard]] const std::vector<ArcherHolder>& BossUnits() const noexcept { return bossUnits; }

    // The archer template of that nation and level. With replaceWithNoNation a
    // missing nation or level falls back to the NoNation holder. Nothing when
    // no template fits.
    [[nodiscard]] const UnitTemplate* GetUnit(int level, EUnitNation nation, bool replaceWithNoNation) const;
    // The highest level the nation offers; 0 for a nation without units.
    [[nodiscard]] int GetLastUnitLevel(EUnitNation nation) const;
    [[nodiscard]] std::string GetNationDescription(EUnitNation nation) const;
    [[nodiscard]] float GetUnitWeight(EUnitNation nation) const;
    [[nodiscard]] const ArcherHolder* FindHolder(EUnitNation nation) const;

    // A root asset by name: the standard "GameData", or the one chosen by the
    // saved Level. Never null: a missing asset is logged and replaced by defaults.
    [[nodiscard]] static std::shared_ptr<GameDataObject> GetData(bool getStandardData = true);
    [[nodiscard]] static GDOMain& GetMain(bool getStandardData = true) { return GetData(getStandardData)->main; }
    // Fills CachedGameDatas with every root asset of the "GameData" folder, by name.
    static void CacheGameDatas();

    // Reads the asset file of that name into a new asset and resolves its
    // references; null when there is no such file.
    [[nodiscard]] static std::shared_ptr<GameDataObject> Load(const std::string& name);
    // Creates the store and the level plan that the names refer to.
    void ResolveReferences();

    template <class V>
    void Visit(V& v) {
        v("DebugLevel", debugLevel);
        v("main", main);
        v("units", units);
        v("bossUnits", bossUnits);
        JsonVector3Ref deathForce{enventDeathForce};
        v("enventDeathForce", deathForce);
        v("afterGameOptions", afterGameOptions);
        v("keysOptions", keysOptions);
        v("bonusLevelOptions", bonusLevelOptions);
        v("logsOptions", logsOptions);
        v("devBuild", devBuild);
        v("enableKeysSpawn", enableKeysSpawn);
        v("maxArrowsCount", maxArrowsCount);
    }
};

}  // namespace Template::Scriptable
