/*
 * Drives the region and level progress of a plan through wins, boss fights, region choices and
 * random replays, and checks the record in memory against the one written to the save. The tests
 * build small plans, set the shared static record to a chosen position, call the plan and read the
 * outcome. Regions must be in place before LoadData, which fits the stored record to them, and
 * SaveData refuses to write until a load has happened. Once no region is left to open, the plan
 * stops walking levels in order and draws random ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/levels/levels_regions_data.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/tests/world_fixture.h"

namespace {

using Keldrath_Game::Scriptable::LevelsRegionsData;
using Template::Scriptable::SavesDataObjectJson;
using Region = LevelsRegionsData::Region;

// Builds a region whose scene names tell where they come from: ("A", 3, true) gives levels "A 0",
// "A 1", "A 2" and the boss level "A Boss". With no levels the list stays empty.
Region MakeRegion(const std::string& prefix, int levels, bool boss, EUnitNation nation = EUnitNation::NoNation) {
    Region r;
    r.regionName = prefix;
    r.nationType = nation;
    for (int i = 0; i < levels; ++i) r.levels.push_back(prefix + " " + std::to_string(i));
    r.haveBoss = boss;
    if (boss) r.bossLevel = prefix + " Boss";
    return r;
}

// The plan writes to an in-memory save object that the test also holds, so a test can plant a
// stored record before loading or read back what was written.
class LevelsRegionsTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        saves = std::make_shared<SavesDataObjectJson>();
        plan.saveData = saves;
        plan.rewardsData = std::make_shared<LevelsRewardsData>();
    }
    // Regions A (3 levels + boss), B (2 levels, no boss), C (2 levels + boss).
    void UseThreeRegions() {
        // The regions are set before LoadData because loading checks the stored position against
        // them. With nothing stored the plan starts at region 0, level 0.
        plan.regions = {MakeRegion("A", 3, true, EUnitNation::Barbarian), MakeRegion("B", 2, false, EUnitNation::Viking),
                        MakeRegion("C", 2, true, EUnitNation::Amazon)};
        plan.LoadData();
    }
    // Reads the record back through its JSON form, so it shows what was saved and not what is in
    // memory. An unreadable record fails the test but still returns a blank one, so the caller can
    // go on.
    mapData Saved() {
        auto record = LevelsRegionsData::MapDataFromJson(saves->GetString(Prefs::MapData));
        EXPECT_TRUE(record.has_value());
        return record.value_or(mapData{});
    }
    // The record is static, so it belongs to the class and not to this plan. A write through this
    // reference changes memory only; it reaches the save when the plan next stores it.
    mapData& data() { return LevelsRegionsData::data; }

    std::shared_ptr<SavesDataObjectJson> saves;
    LevelsRegionsData plan;
};

// Region A uses indexes 0 to 2 for its regular levels and 3 for the boss, so four wins from 0 end
// on 4, one past the boss.
TEST_F(LevelsRegionsTest, WinsWalkTheRegionThenItsBoss) {
    UseThreeRegions();
    const char* expected[] = {"A 0", "A 1", "A 2", "A Boss"};
    for (const char* scene : expected) {
        EXPECT_EQ(plan.GetCurrentLevel(), scene);
        plan.AddLevel();
    }
    EXPECT_EQ(Saved().curLevelNumber, 4);
}

TEST_F(LevelsRegionsTest, BossWinFinishesTheRegionUntilTheMapMovesOn) {
    UseThreeRegions();
    data().curLevelNumber = 3;  // on the boss level
    // The level-end flow after a boss that is not one of the region's levels.
    plan.AddLevel();
    // HaveLevel looks at the regular levels only; the boss scene is kept apart in bossLevel, which
    // is why the calls that follow are needed.
    ASSERT_FALSE(plan.HaveLevel("A Boss"));
    plan.AddLevelFromBoss();
    plan.SetFinishRegion();
    plan.TrySetRandomLevels();
    EXPECT_EQ(data().curLevelNumber, 5);  // LevelsCount + 2
    EXPECT_TRUE(data().finishRegion);
    EXPECT_TRUE(plan.IsRegionSelect());
    // While the finished region waits for the map, the level on offer is the region's first one
    // and not the boss again.
    EXPECT_EQ(plan.GetCurrentLevel(), "A 0");
    EXPECT_TRUE(Saved().finishRegion);
}

// A finished region without a boss waits for the world map like one whose
// boss is beaten: its finish used to be cleared at the next level choice and
// its last level served again for ever.
TEST_F(LevelsRegionsTest, RegionWithoutBossFinishesOnItsLastLevelAndWaitsForTheMap) {
    UseThreeRegions();
    // Region A is already open and the player stands on "B 1", the last level of B. Region C is
    // still closed, so there is a next region to wait for.
    data().openRegions = {0};
    data().curRegionNumber = 1;
    data().curLevelNumber = 1;
    plan.AddLevel();
    EXPECT_TRUE(data().finishRegion);
    // The index stays at 1: without a boss there is no level 2 to step to, so the flag alone marks
    // the region as finished.
    EXPECT_EQ(data().curLevelNumber, 1);
    EXPECT_TRUE(plan.IsRegionSelect());
    // Asked twice, because an ask that cleared the flag would show only in the next answer.
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(plan.GetCurrentLevel(), "B 0");
    EXPECT_TRUE(data().finishRegion);
    EXPECT_TRUE(Saved().finishRegion);
    EXPECT_TRUE(plan.IsRegionSelect());

    // The finish flag alone is no choice: not on an earlier level, nor on the
    // last regular level of a region whose boss is still to come.
    struct Case {
        int region, level;
        bool choice;
    };
    // B has levels 0 and 1, so its choice comes at 1. A has levels 0 to 2 and a boss at 3, so 2 is
    // too early, while 3 and anything past it count.
    for (const Case c : {Case{1, 0, false}, Case{1, 1, true}, Case{0, 2, false}, Case{0, 3, true}, Case{0, 5, true}}) {
        SCOPED_TRACE(std::to_string(c.region) + "/" + std::to_string(c.level));
        data().curRegionNumber = c.region;
        data().curLevelNumber = c.level;
        data().finishRegion = true;
        EXPECT_EQ(plan.IsRegionSelect(), c.choice);
        // The same position without the flag is no choice either: both the flag and the position
        // are needed.
        data().finishRegion = false;
        EXPECT_FALSE(plan.IsRegionSelect());
    }
}

TEST_F(LevelsRegionsTest, LastRegionWithoutBossGoesOnToReplays) {
    // The only region, no boss: its last win starts the replays, and every
    // replay is one of its levels, the same on every ask until the next win.
    plan.regions = {MakeRegion("A", 3, false)};
    plan.LoadData();
    // Index 2 is the last of the three levels, so the next win finishes the only region there is.
    data().curLevelNumber = 2;
    plan.AddLevel();
    EXPECT_TRUE(plan.isRandom());
    EXPECT_TRUE(saves->GetBool(Prefs::GameCompleted));
    for (int i = 0; i < 30; ++i) {
        // The scene is asked for twice before the next win: a draw made inside GetCurrentLevel on
        // each call would soon give two different names.
        const std::string scene = plan.GetCurrentLevel();
        EXPECT_TRUE(plan.HaveLevel(scene)) << scene;
        EXPECT_EQ(plan.GetCurrentLevel(), scene);
        plan.AddLevel();
    }

    // A region left to open: the map offers it, no replays yet.
    UseThreeRegions();
    // Blanked after loading, so that nothing of the replays above carries over into the second
    // half.
    data() = mapData{};
    data().openRegions = {0};
    // The player is on "B 1" with only A open, so C is still to come and the same kind of win must
    // lead to the map and not to replays.
    data().curRegionNumber = 1;
    data().curLevelNumber = 1;
    plan.AddLevel();
    EXPECT_FALSE(plan.isRandom());
    EXPECT_TRUE(data().finishRegion);
}

TEST_F(LevelsRegionsTest, FinishedLevelIsTheOneJustWon) {
    struct Case {
        int region, level;
        int finished;
    };
    // A 2 (then its boss), B 0, and B 1: the last level of a region without a boss.
    for (const Case c : {Case{0, 2, 2}, Case{1, 0, 0}, Case{1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.region) + "/" + std::to_string(c.level));
        UseThreeRegions();
        data().curRegionNumber = c.region;
        data().curLevelNumber = c.level;
        // Each case starts unfinished, whatever the load above took from the save of the case
        // before.
        data().finishRegion = false;
        plan.AddLevel();
        EXPECT_EQ(plan.FinishedLevelIndex(), c.finished);
    }
}

// Guards stored progress against a save that comes too early: before LoadData the record in memory
// is blank, and writing it would wipe what the player had.
TEST_F(LevelsRegionsTest, SavingBeforeAnyLoadKeepsTheSavedProgress) {
    mapData progress;
    progress.curRegionNumber = 1;
    progress.curLevelNumber = 1;
    const std::string saved = LevelsRegionsData::MapDataToJson(progress);
    // The record is put straight into the save object, so the plan has not loaded it yet.
    saves->SetPref(Prefs::MapData, saved);
    plan.regions = {MakeRegion("A", 3, true), MakeRegion("B", 2, false)};
    ASSERT_FALSE(LevelsRegionsData::IsLoaded());
    EXPECT_FALSE(plan.SaveData());  // the blank record
    // A changed record is refused as well, so the refusal depends on the missing load and not on
    // the record being blank.
    data().curLevelNumber = 7;
    EXPECT_FALSE(plan.SaveData());
    EXPECT_EQ(saves->GetString(Prefs::MapData), saved);
    plan.LoadData();
    EXPECT_EQ(data().curLevelNumber, 1);
    // After the load even a step back to 0 is written: the guard does not judge the values.
    data().curLevelNumber = 0;
    EXPECT_TRUE(plan.SaveData());
    EXPECT_EQ(Saved().curLevelNumber, 0);
}

// C has levels 0 and 1, so index 2 is its boss, and C is the only region not yet in openRegions.
// Finishing it opens the last region and turns replays on.
TEST_F(LevelsRegionsTest, FinishingTheLastClosedRegionStartsRandomReplay) {
    UseThreeRegions();
    data().openRegions = {0, 1};
    data().curRegionNumber = 2;
    data().curLevelNumber = 2;
    // Starts above zero so that the reset of the bar can be seen.
    data().barProgress = 0.5f;
    plan.TrySetRandomLevels();
    EXPECT_EQ(data().openRegions, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(saves->GetBool(Prefs::GameCompleted));
    EXPECT_EQ(data().barProgress, 0.0f);
    EXPECT_TRUE(plan.isRandom());

    const std::string scene = plan.GetCurrentLevel();
    // Region 0 is left out of the draw while there are other regions to replay.
    EXPECT_GE(data().randomRegionNumber, 1);
    // The drawn pair of indexes is what is stored; the scene name is looked up from it, so the two
    // must agree.
    EXPECT_EQ(plan.GetAllRegions()[static_cast<std::size_t>(data().randomRegionNumber)].GetLevel(data().randomLevelNumber), scene);
    EXPECT_EQ(Saved().randomRegionNumber, data().randomRegionNumber);
    EXPECT_EQ(plan.GetCurrentLevel(), scene);  // drawn once, then kept
}

TEST_F(LevelsRegionsTest, RandomStepFillsTheBarAndDrawsAllowedScenes) {
    UseThreeRegions();
    data().openRegions = {0, 1, 2};
    // Only scenes of C are allowed, so the draw has to land on region 2 whatever the chance.
    plan.randomLevelList = {"C 0", "C 1", "C Boss"};
    plan.progressFromLevel = 0.5f;
    data().barProgress = 0.5f;
    plan.AddLevel();  // 0.5 + 0.5 = 1 stays full
    EXPECT_EQ(data().barProgress, 1.0f);
    EXPECT_EQ(data().barColor, 0);
    EXPECT_EQ(data().randomRegionNumber, 2);
    EXPECT_EQ(plan.GetCurrentLevel().substr(0, 2), "C ");
    plan.AddLevel();  // above 1 resets and raises the colour
    EXPECT_EQ(data().barProgress, 0.0f);
    EXPECT_EQ(data().barColor, 1);
    // The draws are random, so the range is checked over many of them and not on a single one.
    for (int i = 0; i < 20; ++i) {
        plan.AddLevel();
        EXPECT_GE(data().randomRegionNumber, 1);
        // The upper end is included because the index equal to LevelsCount is the boss: in C, with
        // two levels, 2 is "C Boss".
        EXPECT_LE(data().randomLevelNumber, plan.GetRegionData().LevelsCount());
    }
}

TEST_F(LevelsRegionsTest, RandomLevelIndexSpansTheCurrentRegion) {
    // The current region is long, the only drawable one short: indexes past
    // its one level serve its boss.
    plan.regions = {MakeRegion("A", 6, false), MakeRegion("B", 1, true)};
    plan.LoadData();
    // With both regions open the plan is in replay mode, while curRegionNumber still points at the
    // long region A.
    data().openRegions = {0, 1};
    int highest = 0;
    for (int i = 0; i < 40; ++i) {
        plan.AddLevel();
        EXPECT_EQ(data().randomRegionNumber, 1);
        // The limit 6 is the length of A, not of B. In B, index 0 serves "B 0" and 1 to 6 serve "B
        // Boss".
        EXPECT_LE(data().randomLevelNumber, 6);
        highest = std::max(highest, data().randomLevelNumber);
        const std::string scene = plan.GetCurrentLevel();
        EXPECT_TRUE(scene == "B 0" || scene == "B Boss") << scene;
    }
    // B alone would allow only 0 and 1, so a higher index proves that the range comes from the
    // current region.
    EXPECT_GT(highest, 1);
}

TEST_F(LevelsRegionsTest, RewardRowsFollowBossAndRandomRules) {
    plan.regions = {MakeRegion("A", 10, true), MakeRegion("B", 10, false)};
    std::vector<LevelsRewardsData::RewardData> rows;
    // Eleven rows, numbered so that a result names its row: row 3 pays 103 coins and 13 bricks,
    // and row 10, one past the ten regular levels, is the boss row.
    for (int i = 0; i <= 10; ++i) rows.emplace_back(100 + i, 10 + i, i);
    plan.rewardsData->SetNationRewards({{"A", rows}, {"B", rows}});
    plan.LoadData();

    struct Case {
        int region, level;
        bool random;
        int coins, bricks;
    };
    // Level 12 lies past the table in both regions: A has a boss and stops at row 10 (110 and 20),
    // B has none and stops at row 9 (109 and 19).
    const Case cases[] = {
        {0, 12, false, 110, 20},  // boss row after the 10 regular rows
        {1, 12, false, 109, 19},  // no boss: the last regular row
        {0, 3, false, 103, 13},
        {1, 3, true, 103, 300},   // random mode pays 300 bricks
    };
    for (const auto& c : cases) {
        // Cleared for each case, since leftover open regions would keep the random mode on.
        data() = {};
        if (c.random) {
            // Every region of the plan is open, which is what makes it random; the row then comes
            // from the random indexes and not from the current ones.
            data().openRegions = {0, 1};
            data().randomRegionNumber = c.region;
            data().randomLevelNumber = c.level;
        } else {
            data().curRegionNumber = c.region;
            data().curLevelNumber = c.level;
        }
        const auto reward = plan.GetReward();
        EXPECT_EQ(reward.coinsCount, c.coins);
        EXPECT_EQ(reward.bricksCount, c.bricks);
    }
}

TEST_F(LevelsRegionsTest, LoadingRepairsOutOfRangeAndOldRecords) {
    plan.regions = {MakeRegion("A", 3, true), MakeRegion("B", 4, false), MakeRegion("C", 2, true),
                    MakeRegion("D", 2, true), MakeRegion("E", 6, true)};
    mapData stored;
    // Region 7 does not exist in a plan of five. Loading moves it to the last one, index 4, and
    // puts the level on 5, the last regular level of E's six; the finish flag is dropped.
    stored.curRegionNumber = 7;
    stored.curLevelNumber = 1;
    stored.finishRegion = true;
    saves->SetPref(Prefs::MapData, LevelsRegionsData::MapDataToJson(stored));
    plan.LoadData();
    EXPECT_EQ(data().curRegionNumber, 4);
    EXPECT_EQ(data().curLevelNumber, 5);
    EXPECT_FALSE(data().finishRegion);

    // A half-done random state goes back to choosing a region.
    stored = {};
    // Random indexes are set although only two of the five regions are open. Loading clears them,
    // withdraws the completed mark and leaves the region finished, so the map can offer the next
    // one.
    stored.openRegions = {0, 1};
    stored.randomRegionNumber = 2;
    stored.randomLevelNumber = 1;
    saves->SetPref(Prefs::MapData, LevelsRegionsData::MapDataToJson(stored));
    saves->SetPref(Prefs::GameCompleted, true);
    plan.LoadData();
    EXPECT_EQ(data().randomRegionNumber, 0);
    EXPECT_EQ(data().randomLevelNumber, 0);
    EXPECT_TRUE(data().finishRegion);
    EXPECT_FALSE(saves->GetBool(Prefs::GameCompleted));
    // The repaired record is written back too, not only mended in memory.
    EXPECT_TRUE(Saved().finishRegion);

    // Unreadable progress starts over instead of failing the boot.
    saves->SetPref(Prefs::MapData, "{broken");
    plan.LoadData();
    EXPECT_EQ(data(), mapData{});
}

TEST_F(LevelsRegionsTest, SkinsAreOfferedAwayFromFirstAndBossLevels) {
    Region a = MakeRegion("A", 4, false);
    // A boss by its name only: it sits among the regular levels of a region that has no boss of
    // its own.
    a.levels[1] = "A boss fight";
    plan.regions = {a, MakeRegion("B", 2, false)};
    plan.LoadData();
    // Index 0 is the first level and 1 has the boss name. Index 2, right after that boss, is
    // refused as well, so 3 is the first to offer skins.
    const struct {
        int level;
        bool expected;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        data().curLevelNumber = c.level;
        EXPECT_EQ(plan.CanOpenSkins(), c.expected) << c.level;
    }
    // The word is found in any case, here in capitals and above in small letters.
    EXPECT_TRUE(LevelsRegionsData::IsBossLevel("Level BOSS 2"));
    EXPECT_FALSE(LevelsRegionsData::IsBossLevel("Level 2"));
}

TEST_F(LevelsRegionsTest, OpenedNationsFollowRegionsAndLevels) {
    plan.regions = {MakeRegion("A", 3, false, EUnitNation::Barbarian), MakeRegion("B", 5, false, EUnitNation::Viking)};
    // Amazon opens in the Viking region, which is index 1, from level 3 on. China is tied to
    // France, a nation that no region here has.
    plan.nations = {{EUnitNation::Amazon, EUnitNation::Viking, 3}, {EUnitNation::China, EUnitNation::France, 0}};
    using V = std::vector<EUnitNation>;
    // Level 2 of region 1 is one short of the needed 3, and the next line reaches it. After that
    // the player is in region 0, but region 1 is in the opened list, which is enough without the
    // level.
    EXPECT_EQ(plan.GetOpenedUnits(2, 1, {0}), V{});
    EXPECT_EQ(plan.GetOpenedUnits(3, 1, {0}), V{EUnitNation::Amazon});
    EXPECT_EQ(plan.GetOpenedUnits(0, 0, {1}), V{EUnitNation::Amazon});
    EXPECT_EQ(plan.GetOpenedUnits(0, -1, {}), V{EUnitNation::China});  // no region of that nation: index -1
}

TEST_F(LevelsRegionsTest, IconsAndVisibility) {
    Region a = MakeRegion("A", 4, true);
    a.levels[2] = "A Boss Mid";
    a.locationIcon = "loc";
    a.bossIcon = "default";
    a.additionalBossesData = {{"A Boss Mid", "mid"}};
    plan.regions = {a, MakeRegion("B", 2, false)};
    plan.LoadData();
    // The second icon belongs to the next boss ahead. From level 0 that is "A Boss Mid" at index
    // 2, with its own icon; from level 3 only the region's final boss is left, and it uses the
    // default.
    EXPECT_EQ(a.GetIcons(0), (std::pair<std::string, std::string>{"loc", "mid"}));
    EXPECT_EQ(a.GetIcons(3), (std::pair<std::string, std::string>{"loc", "default"}));

    data().curRegionNumber = 1;
    // Region 3 does not exist in this plan of two. It stays in the visible list, in its old first
    // place, while 0 and 1 are added behind it without repeats.
    data().openRegions = {1, 3};
    data().visibleRegions = {3};
    plan.ConfigureVisibility();
    EXPECT_EQ(data().visibleRegions, (std::vector<std::int32_t>{3, 0, 1}));
}

// A plan without regions must answer each call with an empty or default value, since there is no
// region or reward row to index.
TEST_F(LevelsRegionsTest, EmptyPlansNeverCrash) {
    plan.LoadData();
    EXPECT_EQ(plan.GetCurrentLevel(), "");
    EXPECT_FALSE(plan.isRandom());
    plan.AddLevel();
    plan.TrySetRandomLevels();
    EXPECT_EQ(plan.GetReward(), LevelsRewardsData::RewardData{});

    // One region only: replay can only use region 0; a region without levels gives no scene.
    plan.regions = {MakeRegion("A", 2, false)};
    data().openRegions = {0};
    EXPECT_EQ(plan.GetCurrentLevel().substr(0, 2), "A ");
    EXPECT_EQ(MakeRegion("Z", 0, false).GetLevel(3), "");
}

// The result counts rows from one, so the third row, at index 2, gives 3. That leaves 0 free to
// mean that no row has gems, or that the table is empty.
TEST(LevelsRewards, FirstGemRowIsOneBased) {
    LevelsRewardsData table;
    EXPECT_EQ(table.GetFirstLevelRewardWithGems(), 0);
    table.SetNationRewards({{"A", {{1, 1, 0}, {1, 1, 0}, {1, 1, 5}}}});
    EXPECT_EQ(table.GetFirstLevelRewardWithGems(), 3);
    table.SetNationRewards({{"A", {{1, 1, 0}}}});
    EXPECT_EQ(table.GetFirstLevelRewardWithGems(), 0);
    EXPECT_EQ(table.GetReward(0, 5).coinsCount, 1);  // past the rows: the last row
}

}  // namespace
