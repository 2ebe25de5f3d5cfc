/*
 * Tests map progress by counting entries and converts a saved replay state into normal progress.
 */
#include "framework/levels/map_data.h"

#include <algorithm>

#include "framework/save/abstract_saves_data_object.h"

bool mapData::IsAllAvailableLevelsEnded(int allRegionsCount) const noexcept {
    return static_cast<int>(openRegions.size()) == allRegionsCount;
}

void mapData::ReturnFromOldRandomLevels(Template::Scriptable::AbstractSavesDataObject& saves) {
    if (!isRandom) return;
    // Only the first 4 goes: {0,1,2,3,4} becomes four entries, so the count no longer equals 5
    // regions.
    if (auto it = std::find(openRegions.begin(), openRegions.end(), 4); it != openRegions.end()) openRegions.erase(it);
    finishRegion = true;
    isRandom = false;
    curRegionNumber = 4;
    curLevelNumber = 99;
    saves.SetPref(Prefs::GameCompleted, false);
}
