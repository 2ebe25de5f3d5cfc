/*
 * Passes the map scene's requests on to the level plan and the save store. Some calls go to static
 * functions of LevelsRegionsData and ignore the regions pointer; the others need regions or
 * saveData and answer false, zero or an empty string without it.
 */
#include "world_map/data/map_save_loader.h"

#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"

namespace Map {

using Keldrath_Game::Scriptable::LevelsRegionsData;

bool mapSaveLoader::mustBeAnimateMap() const { return LevelsRegionsData::mustBeAnimateMap(); }

mapData& mapSaveLoader::MapData() const { return LevelsRegionsData::GetData(); }

bool mapSaveLoader::IsRandom() const { return regions && regions->isRandom(); }

void mapSaveLoader::ConfigureVisibility() const {
    if (regions) regions->ConfigureVisibility();
}

bool mapSaveLoader::SaveMapData(const mapData& data) const { return regions && regions->SetMapData(data); }

// A reference must refer to a real record, so without regions the static one is returned and
// nothing is loaded.
mapData& mapSaveLoader::LoadData() const {
    if (regions) return regions->LoadData();
    return LevelsRegionsData::GetData();
}

bool mapSaveLoader::SaveData() const { return regions && regions->SaveData(); }

std::string mapSaveLoader::GetLevel() const { return regions ? regions->GetCurrentLevel() : std::string(); }

int mapSaveLoader::CompletedLevels() const { return saveData ? saveData->GetInt(Prefs::CompletedLevels) : 0; }

// Hands out the record's own list, so a caller's edits change the map data directly.
std::vector<Map::MapItems::MapItemCords>& mapSaveLoader::PickupedItems() const {
    return LevelsRegionsData::GetData().pickupedItems;
}

std::string mapSaveLoader::GetRegion() const {
    if (!regions || regions->regions.empty()) return {};
    return regions->GetRegionData().regionName;
}

}  // namespace Map
