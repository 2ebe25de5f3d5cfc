/*
 * Brings progress into the range the map can draw and picks the point to stand on. Both functions
 * measure a region through PointCount, which answers 0 for a region number off the map instead of
 * reading out of range.
 */
#include "world_map/manager/map_progress.h"

#include <algorithm>

namespace Map {

namespace {

int PointCount(const std::vector<int>& pointCounts, int region) {
    if (region < 0 || region >= static_cast<int>(pointCounts.size())) return 0;
    return pointCounts[static_cast<std::size_t>(region)];
}

}  // namespace

mapData WorkingProgress(const mapData& live, const std::vector<int>& pointCounts) {
    mapData copy = live;
    const int regions = static_cast<int>(pointCounts.size());
    copy.curRegionNumber = std::max(copy.curRegionNumber, 0);
    copy.curLevelNumber = std::max(copy.curLevelNumber, 0);
    // The region is settled before its points are counted, because the level's limit depends on
    // it.
    if (regions > 0 && copy.curRegionNumber >= regions) copy.curRegionNumber = regions - 1;
    const int points = PointCount(pointCounts, copy.curRegionNumber);
    // With 5 points, level 7 becomes 4 while level 5 stays; a region without points gives 0.
    if (copy.curLevelNumber > points) copy.curLevelNumber = std::max(points - 1, 0);
    return copy;
}

MapPoint PlayerPoint(const mapData& progress, bool replay, const std::vector<int>& pointCounts) {
    MapPoint point{replay ? progress.randomRegionNumber : progress.curRegionNumber,
                   replay ? progress.randomLevelNumber : progress.curLevelNumber};
    // Outside replay nothing is clamped, so the level may equal the point count.
    if (!replay) return point;
    const int regions = static_cast<int>(pointCounts.size());
    if (regions > 0) point.region = std::clamp(point.region, 0, regions - 1);
    const int points = PointCount(pointCounts, point.region);
    point.level = std::clamp(point.level, 0, std::max(points - 1, 0));
    return point;
}

}  // namespace Map
