/*
 * Checks the map record, its stored JSON form, the conversion of old replay saves and the loader
 * component in front of the plan. The tests go from the bare record to a full load through
 * LevelsRegionsData, whose current record is reached through the static GetData. Several of them
 * pin exact stored text, so a change of member names or order shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/levels/levels_regions_data.h"
#include "framework/levels/map_data.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/tests/world_fixture.h"
#include "world_map/data/map_save_loader.h"

namespace {

using Keldrath_Game::Scriptable::LevelsRegionsData;
using Map::MapItems::MapItemCords;
using Template::Scriptable::SavesDataObjectJson;

class MapDataTest : public platform::testing::WorldTest {};

// Entries are counted with their duplicates: {1, 1, 2} names two regions but satisfies a count of
// 3. An empty record satisfies 0.
TEST_F(MapDataTest, ReplayModeCountsEntries) {
    mapData record;
    EXPECT_TRUE(record.IsAllAvailableLevelsEnded(0));
    EXPECT_FALSE(record.IsAllAvailableLevelsEnded(3));
    record.openRegions = {1, 1, 2};
    EXPECT_TRUE(record.IsAllAvailableLevelsEnded(3));
}

TEST_F(MapDataTest, StoredFormKeepsMemberOrder) {
    mapData record;
    record.curRegionNumber = 2;
    record.openRegions = {0, 1};
    record.barProgress = 0.3f;
    record.pickupedItems = {{1, 4}};
    // Compares the whole text, so member order, the empty visibleRegions array and the short form
    // 0.3 of the float are all fixed.
    EXPECT_EQ(LevelsRegionsData::MapDataToJson(record),
              R"({"curRegionNumber":2,"curLevelNumber":0,"randomRegionNumber":0,"randomLevelNumber":0,)"
              R"("openRegions":[0,1],"visibleRegions":[],"finishRegion":false,"barProgress":0.3,"barColor":0,)"
              R"("pickupedItems":[{"region":1,"level":4}],"isRandom":false})");
    const auto back = LevelsRegionsData::MapDataFromJson(LevelsRegionsData::MapDataToJson(record));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
    // Rewards compare by their fields.
    EXPECT_NE(std::find(back->pickupedItems.begin(), back->pickupedItems.end(), MapItemCords(1, 4)),
              back->pickupedItems.end());
    // Members missing from an older text keep their new-record values.
    const auto partial = LevelsRegionsData::MapDataFromJson(R"({"curLevelNumber":3})");
    // Stops the test here if parsing failed, because the next lines dereference the optional.
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->curLevelNumber, 3);
    EXPECT_TRUE(partial->openRegions.empty());
}

TEST_F(MapDataTest, OldRandomStateIsConverted) {
    SavesDataObjectJson saves;
    struct Case {
        std::vector<std::int32_t> open, expectedOpen;
    };
    // In the first case one 4 goes and the other stays: {0, 4, 1, 4} becomes {0, 1, 4}. The second
    // case has no 4, and its list is unchanged.
    const Case cases[] = {{{0, 4, 1, 4}, {0, 1, 4}}, {{0, 1}, {0, 1}}};
    for (const auto& c : cases) {
        // Set again on each pass, since the conversion is expected to clear it.
        saves.SetPref(Prefs::GameCompleted, true);
        mapData record;
        record.isRandom = true;
        record.openRegions = c.open;
        record.ReturnFromOldRandomLevels(saves);
        EXPECT_EQ(record.openRegions, c.expectedOpen);
        EXPECT_TRUE(record.finishRegion);
        EXPECT_FALSE(record.isRandom);
        EXPECT_EQ(record.curRegionNumber, 4);
        EXPECT_EQ(record.curLevelNumber, 99);
        EXPECT_FALSE(saves.GetBool(Prefs::GameCompleted));
    }
    // A record that is not marked random must pass through untouched: its 4 stays open and
    // GameCompleted stays set.
    mapData current;
    current.openRegions = {4};
    saves.SetPref(Prefs::GameCompleted, true);
    current.ReturnFromOldRandomLevels(saves);
    EXPECT_EQ(current.openRegions, (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(saves.GetBool(Prefs::GameCompleted));
}

TEST_F(MapDataTest, OldFormatSaveLoadsOntoTheLastRegion) {
    auto saves = std::make_shared<SavesDataObjectJson>();
    LevelsRegionsData plan;
    plan.saveData = saves;
    // Five regions make index 4 the last one, which is the region the converted record has to land
    // on.
    for (int r = 0; r < 5; ++r) {
        LevelsRegionsData::Region region;
        region.levels = {"L" + std::to_string(r) + "a", "L" + std::to_string(r) + "b"};
        region.haveBoss = true;
        region.bossLevel = "Boss " + std::to_string(r);
        plan.regions.push_back(region);
    }
    // The text has no curRegionNumber or curLevelNumber, so the 4 and 99 expected below must come
    // from the conversion during LoadData and not from the save. Region 4 leaves the open list as
    // it becomes the current one.
    saves->SetPref(Prefs::MapData, R"({"openRegions":[0,1,2,3,4],"isRandom":true,"randomRegionNumber":2})");
    saves->SetPref(Prefs::GameCompleted, true);
    plan.LoadData();
    const mapData& data = LevelsRegionsData::GetData();
    EXPECT_EQ(data.openRegions, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(data.curRegionNumber, 4);
    EXPECT_EQ(data.curLevelNumber, 99);
    EXPECT_TRUE(data.finishRegion);
    EXPECT_TRUE(plan.IsRegionSelect());
    EXPECT_FALSE(saves->GetBool(Prefs::GameCompleted));
}

TEST_F(MapDataTest, LoaderForwardsToThePlan) {
    auto saves = std::make_shared<SavesDataObjectJson>();
    auto plan = std::make_shared<LevelsRegionsData>();
    plan->saveData = saves;
    LevelsRegionsData::Region region;
    region.regionName = "North";
    region.levels = {"N1"};
    // Both entries are copies of one region, so the names alone do not tell which of them is
    // current.
    plan->regions = {region, region};
    auto& loader = *world().CreateObject("map").AddComponent<Map::mapSaveLoader>();
    loader.saveData = saves;
    loader.regions = plan;
    saves->SetPref(Prefs::CompletedLevels, 6);

    loader.LoadData();
    // Nothing was stored under MapData, so the new record stands at region 0, level 0, and yields
    // the first level's name.
    EXPECT_EQ(loader.GetLevel(), "N1");
    EXPECT_EQ(loader.GetRegion(), "North");
    EXPECT_EQ(loader.CompletedLevels(), 6);
    loader.MapData().pickupedItems.push_back({0, 0});
    EXPECT_TRUE(loader.SaveData());
    // A second save object is used for reading, so the check covers what SaveData wrote out and
    // not just what the first object holds in memory.
    SavesDataObjectJson reread;
    EXPECT_NE(reread.GetString(Prefs::MapData).find(R"("pickupedItems":[{"region":0,"level":0}])"), std::string::npos);
    // Compares addresses: the loader must hand out the live list itself, because a change made to
    // a copy would never be saved.
    EXPECT_EQ(&loader.PickupedItems(), &LevelsRegionsData::GetData().pickupedItems);
    EXPECT_FALSE(loader.IsRandom());
}

}  // namespace
