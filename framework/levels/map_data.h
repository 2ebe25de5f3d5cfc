#pragma once

#include <cstdint>
#include <vector>

#include "framework/levels/map_item_cords.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

// The player's whole map progress, saved as JSON text under Prefs::MapData.
// Member order is the stored order.
class mapData {
public:
    std::int32_t curRegionNumber = 0;
    std::int32_t curLevelNumber = 0;
    std::int32_t randomRegionNumber = 0;
    std::int32_t randomLevelNumber = 0;
    std::vector<std::int32_t> openRegions;
    std::vector<std::int32_t> visibleRegions;
    bool finishRegion = false;
    float barProgress = 0;
    std::int32_t barColor = 0;
    std::vector<Map::MapItems::MapItemCords> pickupedItems;
    bool isRandom = false;

    // Replay mode: as many conquered entries as regions (entries, not distinct values).
    [[nodiscard]] bool IsAllAvailableLevelsEnded(int allRegionsCount) const noexcept;
    // Converts the replay state of the older format; writes GameCompleted
    // through the store's set operation without making it write its file.
    void ReturnFromOldRandomLevels(Template::Scriptable::AbstractSavesDataObject& saves);

    bool operator==(const mapData&) const = default;

    template <class V>
    void Visit(V& v) {
        v("curRegionNumber", curRegionNumber);
        v("curLevelNumber", curLevelNumber);
        v("randomRegionNumber", randomRegionNumber);
        v("randomLevelNumber", randomLevelNumber);
        v("openRegions", openRegions);
        v("visibleRegions", visibleRegions);
        v("finishRegion", finishRegion);
        v("barProgress", barProgress);
        v("barColor", barColor);
        v("pickupedItems", pickupedItems);
        v("isRandom", isRandom);
    }
};
