/*
 * Checks the game's root data asset in three ways: in-memory objects test unit lookup and log
 * flags, the authored assets are tested against each other, and hand-registered assets test how a
 * root asset is chosen. The lookup tests need no world, while the asset tests run in a fixture
 * world that supplies the log, the asset folder and a restart. Assets placed under a name with
 * ConfigAssets::Put are the ones GetData later returns, so those tests register everything before
 * the first call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "framework/config/config_assets.h"
#include "framework/config/design_colors_mapper.h"
#include "framework/config/game_data_object.h"
#include "framework/config/game_datas_manager_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Scriptable::GameDataObject;
using Template::Scriptable::GameDatasManagerObject;
using Holder = GameDataObject::ArcherHolder;

// The prefab text encodes nation number and level, so a lookup result shows which holder answered:
// "unit 3/2" is Viking level 2 and "unit 0/2" is the NoNation unit of that level.
Holder MakeHolder(EUnitNation nation, std::initializer_list<int> levels) {
    Holder h;
    h.nation = nation;
    for (int l : levels) h.units.push_back({"unit " + std::to_string(static_cast<int>(nation)) + "/" + std::to_string(l), l});
    return h;
}

TEST(GameDataObjectUnits, LookupFallsBackToNoNation) {
    GameDataObject data;
    // The two level lists differ on purpose: level 4 exists just for Viking and level 5 just for
    // NoNation, so asking Viking for level 5 can succeed through the fallback alone.
    data.units = {MakeHolder(EUnitNation::NoNation, {1, 2, 3, 5}), MakeHolder(EUnitNation::Viking, {1, 2, 3, 4})};
    struct Case {
        int level;
        EUnitNation nation;
        bool replace;
        const char* expected;  // null: none
    };
    // With replace set, a level missing from the nation's own holder is looked up in the NoNation
    // one: Viking 5 gives "unit 0/5", while 6 is in neither list and gives null. Level 0 answers
    // the NoNation unit of level 1 even for Viking, which has a level 1 of its own.
    const Case cases[] = {
        {3, EUnitNation::Viking, false, "unit 3/3"},
        {3, EUnitNation::Amazon, false, nullptr},
        {3, EUnitNation::Amazon, true, "unit 0/3"},
        {5, EUnitNation::Viking, true, "unit 0/5"},
        {6, EUnitNation::Viking, true, nullptr},
        {5, EUnitNation::Viking, false, nullptr},
        {0, EUnitNation::NoNation, true, "unit 0/1"},
        {0, EUnitNation::Viking, true, "unit 0/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(static_cast<int>(c.nation)));
        const UnitTemplate* unit = data.GetUnit(c.level, c.nation, c.replace);
        // A null expectation needs its own branch, because comparing a std::string with a null
        // char pointer is undefined.
        if (!c.expected) {
            EXPECT_EQ(unit, nullptr);
        } else {
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->prefab, c.expected);
        }
    }
    EXPECT_EQ(data.GetLastUnitLevel(EUnitNation::NoNation), 5);
    // Nations without a holder answer neutral values instead of failing.
    EXPECT_EQ(data.GetLastUnitLevel(EUnitNation::France), 0);
    EXPECT_EQ(data.GetUnitWeight(EUnitNation::France), 0.0f);
    EXPECT_EQ(data.GetNationDescription(EUnitNation::Viking), "nation description");
    GameDataObject noFallback;
    // Without a NoNation holder there is nothing to fall back to, so replace still ends in null.
    noFallback.units = {MakeHolder(EUnitNation::Viking, {1})};
    EXPECT_EQ(noFallback.GetUnit(1, EUnitNation::Amazon, true), nullptr);
}

TEST(GameDataObjectLogs, KindsMapToFlags) {
    GameDataObject::LogsOptions options;
    options.enabledLogs = ELogsType::Warning;
    // The index is the log kind, so with Warning alone enabled kind 2 is the single match. Kind -1
    // is checked apart from the loop because it cannot index this array.
    const bool expected[] = {false, false, true, false, false, false};
    for (int kind = 0; kind <= 5; ++kind) EXPECT_EQ(options.IsTypeContains(kind), expected[kind]) << kind;
    EXPECT_FALSE(options.IsTypeContains(-1));
}

class GameDataAssetsTest : public platform::testing::WorldTest {};

TEST_F(GameDataAssetsTest, AuthoredAssetsLoadAndFitTogether) {
    auto data = GameDataObject::GetData(true);
    ASSERT_NE(data, nullptr);
    // GetData also returns an object when the root asset is missing, so a non-null result alone
    // does not prove that the authored file was read.
    EXPECT_FALSE(world().log().Contains(GameDataObject::kMissingError));
    EXPECT_EQ(GameDataObject::GetData(true), data);  // one shared asset
    ASSERT_NE(data->main.saves, nullptr);
    ASSERT_NE(data->main.levelsData, nullptr);
    const auto& plan = *data->main.levelsData;
    EXPECT_EQ(plan.saveData, data->main.saves);
    ASSERT_NE(plan.rewardsData, nullptr);
    ASSERT_GE(plan.RegionsCount(), 2);  // random replay draws from region 1 up
    // Rewards are matched to regions by position, so both lists must have the same length and
    // order.
    EXPECT_EQ(plan.rewardsData->nationsRewards.size(), plan.regions.size());

    std::set<std::string> scenes;
    for (std::size_t r = 0; r < plan.regions.size(); ++r) {
        const auto& region = plan.regions[r];
        SCOPED_TRACE(region.regionName);
        ASSERT_FALSE(region.levels.empty());
        // Each regular level has one reward row and a boss adds one more: ten levels with a boss
        // need 11 rows.
        const std::size_t rows = static_cast<std::size_t>(region.LevelsCount() + (region.HaveBoss() ? 1 : 0));
        EXPECT_EQ(plan.rewardsData->nationsRewards[r].rewards.size(), rows);
        // insert reports false for a name already in the set, so a scene used twice fails here,
        // even when the two uses are in different regions.
        for (const auto& l : region.levels) EXPECT_TRUE(scenes.insert(l).second) << l;
        for (const auto& b : region.additionalBonuses) EXPECT_TRUE(region.ContainsLevel(b.level)) << b.level;
        if (region.HaveBoss()) {
            EXPECT_TRUE(plan.IsBossLevel(region.bossLevel));
        }
    }
    // The set holds regular levels from all regions but no boss levels added as such, so a random
    // replay scene must be listed as a regular level.
    for (const auto& scene : data->main.randomLevelList) EXPECT_TRUE(scenes.contains(scene)) << scene;
    EXPECT_EQ(plan.randomLevelList, data->main.randomLevelList);

    ASSERT_NE(data->FindHolder(EUnitNation::NoNation), nullptr);
    EXPECT_NE(data->GetUnit(1, EUnitNation::China, true), nullptr);
    for (const auto& holder : plan.nations) EXPECT_NE(data->FindHolder(holder.unitNation), nullptr);
    EXPECT_EQ(data->maxArrowsCount, 100);
    EXPECT_EQ(data->enventDeathForce.y, -30.0f);
    EXPECT_TRUE(data->logsOptions.IsTypeContains(0));

    auto colors = DesignColorsMapper::Load();
    EXPECT_FALSE(colors->nationUIColors.empty());
}

TEST_F(GameDataAssetsTest, MissingRootAssetGivesOneSharedDefault) {
    platform::WorldOptions options = Options();
    // The folder holds no root asset, and the world is restarted so that loading runs with the
    // changed options.
    options.assetsDir = dataDir_ / "no_assets";
    RestartWorld(options);
    auto data = GameDataObject::GetData(true);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->maxArrowsCount, 100);
    EXPECT_EQ(data->enventDeathForce.x, 30.0f);
    ASSERT_NE(data->main.saves, nullptr);
    // Comparing the save stores of two calls shows that the default object is kept, not built anew
    // per call; otherwise progress written through one would be lost to the other.
    EXPECT_EQ(GameDataObject::GetData(true)->main.saves, data->main.saves);
    EXPECT_EQ(data->main.levelsData->GetCurrentLevel(), "");
}

TEST_F(GameDataAssetsTest, RootAssetByLevelFallsBackToStandard) {
    auto standard = ConfigAssets::Put("GameData", std::make_shared<GameDataObject>());
    standard->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    // Level 3 is not in the manager's table, so the name falls back to "GameData"; level 7 is
    // listed and selects "GameData_7".
    standard->main.saves->SetPref(Prefs::Level, 3);
    auto other = ConfigAssets::Put("GameData_7", std::make_shared<GameDataObject>());
    auto types = std::make_shared<GameDatasManagerObject>();
    types->gameDatas = {{7, "GameData_7"}};
    GameDatasManagerObject::Instance = types;
    // The level is read from this store, which is why changing the preference below is enough to
    // change the chosen name.
    GameDatasManagerObject::SavesData = standard->main.saves;

    EXPECT_EQ(GameDatasManagerObject::GetGameDataByLevel(), "GameData");
    standard->main.saves->SetPref(Prefs::Level, 7);
    EXPECT_EQ(GameDatasManagerObject::GetGameDataByLevel(), "GameData_7");
    auto chosen = GameDataObject::GetData(false);
    // The second asset was registered without a save store. It has to end up with the standard
    // one, or progress would split between root assets.
    EXPECT_EQ(chosen, other);
    EXPECT_EQ(chosen->main.saves, standard->main.saves);  // borrows the standard store
}

}  // namespace
