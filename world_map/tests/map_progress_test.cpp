#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world_map/manager/map_progress.h"

namespace {

using Map::MapPoint;

// Three regions of 10, 10 and 4 points.
const std::vector<int> kPoints = {10, 10, 4};

TEST(MapProgressTest, WorkingCopyPullsTheRecordIntoTheMapAndLeavesTheLiveOneAlone) {
    struct Case {
        int region, level;
        int expectedRegion, expectedLevel;
    };
    const Case cases[] = {
        {-1, -3, 0, 0},   // negative: the start
        {0, 9, 0, 9},     // the last point
        {0, 10, 0, 10},   // the count itself: the boss level is pending
        {0, 11, 0, 9},    // past it: the last point
        {0, 12, 0, 9},    // a beaten boss's record (LevelsCount + 2)
        {3, 2, 2, 2},     // at the region count: the last region
        {7, 99, 2, 3},    // past both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.region) + "/" + std::to_string(c.level));
        mapData live;
        live.curRegionNumber = c.region;
        live.curLevelNumber = c.level;
        live.finishRegion = true;
        const mapData before = live;
        const mapData copy = Map::WorkingProgress(live, kPoints);
        EXPECT_EQ(copy.curRegionNumber, c.expectedRegion);
        EXPECT_EQ(copy.curLevelNumber, c.expectedLevel);
        EXPECT_TRUE(copy.finishRegion);
        EXPECT_EQ(live, before);
    }
}

TEST(MapProgressTest, ReplayStandsOnTheDrawnPointAndABossDrawOnTheLastOne) {
    mapData progress;
    progress.curRegionNumber = 1;
    progress.curLevelNumber = 4;
    progress.randomRegionNumber = 2;
    struct Case {
        int drawn;
        MapPoint replay;
    };
    // Region 2 has 4 points: a draw of 4 is its boss level.
    for (const Case c : {Case{0, {2, 0}}, Case{3, {2, 3}}, Case{4, {2, 3}}}) {
        SCOPED_TRACE(c.drawn);
        progress.randomLevelNumber = c.drawn;
        EXPECT_EQ(Map::PlayerPoint(progress, true, kPoints), c.replay);
        EXPECT_EQ(Map::PlayerPoint(progress, false, kPoints), (MapPoint{1, 4}));
    }
}

}  // namespace
