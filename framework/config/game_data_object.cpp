/*
 * Loads the game's root assets, links them to their save store and level plan, and answers unit
 * lookups by nation and level. GetData takes an asset from CachedGameDatas once CacheGameDatas has
 * filled it, otherwise from ConfigAssets or the file, and ends with a shared default object, so it
 * does not return null. Load builds a new object on each call and leaves registering it to the
 * caller.
 */
#include "framework/config/game_data_object.h"

#include <filesystem>

#include "framework/config/config_assets.h"
#include "framework/config/game_datas_manager_object.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/saves_store_loader.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/files.h"

namespace Template::Scriptable {

KELDRATH_STATIC_RESET(GameDataObject) { GameDataObject::CachedGameDatas.reset(); }

namespace {

constexpr const char* kDefaultsName = "<defaults>";

}  // namespace

bool GameDataObject::LogsOptions::IsTypeContains(int logType) const noexcept {
    // Indexed by logType, so the order matters: 3 picks Log (32). The range check below must come
    // before the array is read.
    static constexpr ELogsType kFlags[] = {ELogsType::Error, ELogsType::Assert, ELogsType::Warning, ELogsType::Log,
                                           ELogsType::Exception};
    if (logType < 0 || logType > 4) return false;
    return HasFlag(enabledLogs, kFlags[logType]);
}

const GameDataObject::ArcherHolder* GameDataObject::FindHolder(EUnitNation nation) const {
    for (const auto& h : units)
        if (h.nation == nation) return &h;
    return nullptr;
}

// The result points into units and is valid only while those lists stay unchanged. Asking for
// level 5 of a nation that lists levels 1 to 3 gives null without replacement; with it, the
// NoNation set is searched for level 5.
const UnitTemplate* GameDataObject::GetUnit(int level, EUnitNation nation, bool replaceWithNoNation) const {
    const auto firstOfLevel = [level](const ArcherHolder& h) -> const UnitTemplate* {
        for (const auto& u : h.units)
            if (u.level == level) return &u;
        return nullptr;
    };
    const ArcherHolder* holder = FindHolder(nation);
    const ArcherHolder* fallback = replaceWithNoNation ? FindHolder(EUnitNation::NoNation) : nullptr;
    if (!holder) {
        if (!replaceWithNoNation) return nullptr;
        holder = fallback;
        // Authored lists always hold a NoNation set; without one there is nothing to fall back to.
        if (!holder) return nullptr;
    }
    const UnitTemplate* unit = firstOfLevel(*holder);
    if (!replaceWithNoNation) return unit;
    if (!unit && holder->nation != EUnitNation::NoNation && fallback) {
        holder = fallback;
        unit = firstOfLevel(*holder);
    }
    // Only a level of 0 or below falls to the first NoNation unit; a level too high for both sets
    // stays null.
    if (!unit && holder->nation == EUnitNation::NoNation && level <= 0 && !holder->units.empty())
        unit = &holder->units.front();
    return unit;
}

// Takes the level of the last entry, which is the highest only if the list is in ascending order.
// An unknown nation or an empty list gives 0.
int GameDataObject::GetLastUnitLevel(EUnitNation nation) const {
    const ArcherHolder* h = FindHolder(nation);
    return h && !h->units.empty() ? h->units.back().level : 0;
}

std::string GameDataObject::GetNationDescription(EUnitNation nation) const {
    const ArcherHolder* h = FindHolder(nation);
    return h ? h->description : std::string();
}

float GameDataObject::GetUnitWeight(EUnitNation nation) const {
    const ArcherHolder* h = FindHolder(nation);
    return h ? h->Weight() : 0.0f;
}

std::shared_ptr<GameDataObject> GameDataObject::Load(const std::string& name) {
    auto asset = std::make_shared<GameDataObject>();
    // Read is false for a missing file and for text that is not JSON; a wrong shape still gives
    // true, so an asset is returned then.
    if (!ConfigAssets::Read(name, *asset)) {
        Print::LogWarning("GameData: asset " + std::string(ConfigAssets::kFolder) + name + ".json missing");
        return nullptr;
    }
    asset->ResolveReferences();
    return asset;
}

void GameDataObject::ResolveReferences() {
    // The store comes first because the plan below may take main.saves. References already set are
    // kept.
    if (!main.saves && !main.savesAsset.empty()) main.saves = SavesStoreLoader::Get(main.savesAsset);
    if (!main.levelsData && !main.levelsDataAsset.empty()) {
        main.levelsData = Keldrath_Game::Scriptable::LevelsRegionsData::Load(main.levelsDataAsset);
        if (!main.levelsData) {
            Print::LogError("GameData: level plan " + main.levelsDataAsset + " missing");
            main.levelsData = ConfigAssets::Put(main.levelsDataAsset,
                                                std::make_shared<Keldrath_Game::Scriptable::LevelsRegionsData>());
            main.levelsData->ResolveReferences();
        }
    }
    if (main.levelsData) {
        // The root asset owns the list of scenes allowed as random levels.
        main.levelsData->randomLevelList = main.randomLevelList;
        if (!main.levelsData->saveData) main.levelsData->saveData = main.saves;
    }
}

std::shared_ptr<GameDataObject> GameDataObject::GetData(bool getStandardData) {
    const std::string name = getStandardData ? std::string(kStandardName) : GameDatasManagerObject::GetGameDataByLevel();
    std::shared_ptr<GameDataObject> asset;
    if (CachedGameDatas) {
        // Once this cache exists, a name it lacks goes on to the defaults, not to a file.
        if (auto it = CachedGameDatas->find(name); it != CachedGameDatas->end()) asset = it->second;
    } else {
        asset = ConfigAssets::Find<GameDataObject>(name);
        if (!asset) {
            asset = Load(name);
            if (asset) ConfigAssets::Put(name, asset);
        }
    }
    if (!asset) {
        // One shared default asset, so every caller reaches the same store.
        asset = ConfigAssets::Find<GameDataObject>(kDefaultsName);
        if (!asset) {
            // Logged when the default is first built; later misses find it under kDefaultsName.
            Print::LogError(kMissingError);
            asset = std::make_shared<GameDataObject>();
            asset->ResolveReferences();
            ConfigAssets::Put(kDefaultsName, asset);
        }
    }
    // GetData(true) skips this block, so the call goes only one level deep. The plan may have been
    // resolved while main.saves was null, so it is given the store as well.
    if (!getStandardData && !asset->main.saves) {
        asset->main.saves = GetData(true)->main.saves;
        if (asset->main.levelsData && !asset->main.levelsData->saveData)
            asset->main.levelsData->saveData = asset->main.saves;
    }
    return asset;
}

void GameDataObject::CacheGameDatas() {
    std::map<std::string, std::shared_ptr<GameDataObject>> cache;
    auto& files = platform::World::Current().files();
    const std::string folder = files.AssetsPath() + "/" + ConfigAssets::kFolder + kStandardName;
    for (const std::string& file : files.List(folder)) {
        const std::filesystem::path path(file);
        if (path.extension() != ".json") continue;
        const std::string stem = path.stem().string();
        // Loaded by its folder path but keyed by the bare stem, since GetData looks up the plain
        // name.
        if (auto asset = Load(std::string(kStandardName) + "/" + stem)) cache[stem] = asset;
    }
    if (!cache.contains(kStandardName)) {
        if (auto asset = Load(kStandardName)) cache[kStandardName] = asset;
    }
    // Replaces the map whole. Its objects are new ones, not those that earlier GetData calls
    // registered in ConfigAssets.
    CachedGameDatas = std::move(cache);
}

}  // namespace Template::Scriptable
