#pragma once

#include <vector>

#include "framework/levels/map_data.h"

namespace Map {

// A point of the map: a region number and a point index in it.
struct MapPoint {
    int region = 0;
    int level = 0;
    bool operator==(const MapPoint&) const = default;
};

// The map's working copy of the live progress, pulled into the map's range:
// a negative region or level becomes 0, a region past the map the last one,
// a level past the region's points its last point; a level equal to the
// point count stays (the region's boss level is pending). The live record is
// not touched: a beaten boss leaves the plan at LevelsCount + 2, which keeps
// the region choice after a restart; only the conquest writes region and level.
[[nodiscard]] mapData WorkingProgress(const mapData& live, const std::vector<int>& pointCounts);

// Where the player stands: the drawn replay level in replay mode, else the
// current one. A drawn replay index may equal the region's level count (the
// boss level): it stands on the region's last point.
[[nodiscard]] MapPoint PlayerPoint(const mapData& progress, bool replay, const std::vector<int>& pointCounts);

}  // namespace Map
