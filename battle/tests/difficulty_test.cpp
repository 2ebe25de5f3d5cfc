// The difficulty model: the record and its stored text, the multipliers, the
// army comparison, the gate, the level end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/difficulty/army_measure.h"
#include "battle/difficulty/difficulty_data.h"
#include "battle/difficulty/dynamic_difficult_object.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/json/json.h"
#include "platform/tests/world_fixture.h"

namespace {

using Gameplay::DifficultyData;
using Gameplay::DynamicDifficultyManager;
using Template::Managers::GameManager;
using Target = DynamicDifficultObject::TargetData;

// Checks the difficulty model from the inside out: calculations on a DifficultyData and a
// DynamicDifficultObject first, then DynamicDifficultyManager, which loads that record from the
// save store at its start and writes it back at the level end. Tuning builds the asset behind the
// expected multipliers, penalties and steps; a test that needs another setting changes its own
// copy. Both histories hold the newest level first, and in lastPlayedLevels 1 is a win and 0 a
// loss.
DynamicDifficultObject Tuning() {
    DynamicDifficultObject a;
    // Order: value at the inner point, value at the extreme, inner point. Between the points the
    // result runs linearly: at -0.6 it is (0.6 - 0.2) / (1 - 0.2) = 0.5 of the way from 1 to 0.5,
    // so 0.75.
    a.negativeData.hitChanceRange = {1.0f, 0.5f, -0.2f};
    a.negativeData.arrowDamageRange = {1.0f, 0.6f, -0.4f};
    a.positiveData.hitChanceRange = {1.0f, 1.5f, 0.2f};
    a.positiveData.arrowDamageRange = {1.0f, 2.0f, 0.4f};
    a.maxEnemyShootsCount = 3;
    a.looseFine = 0.1f;
    // Stored positive and subtracted, whereas difficultSolutionLoseAfterWins carries its own
    // minus: the steps come out as -0.2 and -0.3.
    a.difficultSolutionSub = 0.2f;
    a.difficultSolutionAdd = 0.05f;
    a.difficultSolutionLoseAfterWins = -0.3f;
    a.staticDifficultPart = 0.5f;
    a.staticDifficultPartStart = 0.25f;
    a.analyticsSolutionPart = 1;
    // The first and third number turn level L into an expected army of 1 * L / 1, so 15 completed
    // levels expect 15. The last two bound the dead zone, in which a difference counts as 0.
    a.perfectArmyModifiers = {1, 0, 1, -0.1f, 0.1f};
    return a;
}

DifficultyData Record(float value, int lastShots) {
    DifficultyData d(value);
    d.lastEnemyShots[0] = lastShots;
    return d;
}

TEST(DifficultyMultipliers, TableOfValuesAndTheShotGate) {
    const DynamicDifficultObject a = Tuning();
    struct Case {
        float value;
        int lastShots;
        Target expected;
    };
    const Case cases[] = {
        {0, 9, {1, 1}},
        // Below 0 the shot gate holds back the hit chance only.
        {-1, 9, {0.6f, 0.5f}},
        {-1, 2, {0.6f, 1}},
        {-0.6f, 9, {1 - 0.4f / 3, 0.75f}},
        {-0.1f, 9, {1, 1}},  // inside both inner points
        // Above 0 it holds back the damage only.
        {1, 9, {2, 1.5f}},
        {1, 2, {1, 1.5f}},
        {0.6f, 9, {1 + 1.0f / 3, 1.25f}},
        {0.3f, 9, {1, 1.0625f}},
    };
    for (const Case& c : cases) {
        const Target t = a.GetData(Record(c.value, c.lastShots));
        EXPECT_NEAR(t.arrowDamageModify, c.expected.arrowDamageModify, 1e-5f) << c.value << " " << c.lastShots;
        EXPECT_NEAR(t.hitChanceModify, c.expected.hitChanceModify, 1e-5f) << c.value << " " << c.lastShots;
    }
    // An inner point at the extreme acts with the range's inner value.
    DynamicDifficultObject edge = Tuning();
    // The inner point coincides with the extreme, so a linear step between them would be 0 / 0;
    // the expected 1.2 is the first number of the range, not 3.
    edge.positiveData.hitChanceRange = {1.2f, 3.0f, 1.0f};
    EXPECT_FLOAT_EQ(edge.GetData(Record(1, 9)).hitChanceModify, 1.2f);
}

TEST(DifficultyRecord, StoredTextByteForByteAndBack) {
    DifficultyData d;
    EXPECT_EQ(platform::ToJson(d),
              R"({"difficultLevel":0.0,"dynamicDifficultLevel":0.0,"lastPlayedLevels":[1,1,1,1,1,0],)"
              R"("lastEnemyShots":[0,0,0,0,0,0]})");
    d.difficultLevel = -0.35f;
    d.dynamicDifficultLevel = 0.1f;
    // Set to a value other than 0 so that the last check proves it is left out of the text: the
    // record read back has 0.
    d.shotsCount = 4;
    d.lastEnemyShots = {3, 2, 0, 0, 1, 5};
    const std::string text = platform::ToJson(d);
    EXPECT_EQ(text, R"({"difficultLevel":-0.35,"dynamicDifficultLevel":0.1,"lastPlayedLevels":[1,1,1,1,1,0],)"
                    R"("lastEnemyShots":[3,2,0,0,1,5]})");
    DifficultyData back;
    ASSERT_TRUE(platform::FromJson(text, back));
    EXPECT_EQ(back.difficultLevel, -0.35f);
    EXPECT_EQ(back.lastEnemyShots, d.lastEnemyShots);
    EXPECT_EQ(back.shotsCount, 0);
}

TEST(DifficultyRecord, HistoriesArePaddedEachOnItsOwn) {
    struct Case {
        std::vector<int> levels, shots, wantLevels, wantShots;
    };
    const Case cases[] = {
        {{0, 0}, {4, 4, 4, 4, 4, 4, 4}, {0, 0, 1, 1, 1, 1}, {4, 4, 4, 4, 4, 4, 4}},
        {{1, 1, 1, 1, 1, 1}, {}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {2}, {0, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DifficultyData d;
        d.lastPlayedLevels = c.levels;
        d.lastEnemyShots = c.shots;
        // 6 is a least length, not a fixed one: {0, 0} gets four wins at its old end, while the
        // seven shot counts beside it are not cut.
        d.AddShotsAndLevelsToLength(6);
        EXPECT_EQ(d.lastPlayedLevels, c.wantLevels);
        EXPECT_EQ(d.lastEnemyShots, c.wantShots);
    }
    DifficultyData empty;
    empty.lastEnemyShots.clear();
    EXPECT_EQ(empty.GetLastEnemyShootCount(), 0);
}

TEST(DifficultyArmy, ComparisonRoundingAndExpectedZero) {
    const DynamicDifficultObject::PerfectArmyModifiers m{1, 0, 1, -0.1f, 0.1f};
    // Compare gives (army - expected) / expected. 13 against 10 gives 0.3 in full, as the dead
    // zone is not subtracted from it, while 10.5 gives 0.05 and is dropped to 0.
    EXPECT_FLOAT_EQ(Gameplay::army_measure::Compare(m, 20, 10), 1);     // twice the expected
    EXPECT_FLOAT_EQ(Gameplay::army_measure::Compare(m, 0, 10), -1);
    EXPECT_FLOAT_EQ(Gameplay::army_measure::Compare(m, 10.5f, 10), 0);  // dead zone
    EXPECT_FLOAT_EQ(Gameplay::army_measure::Compare(m, 13, 10), 0.3f);
    // An expected army that is zero, infinite or not a number compares as 0, so no such value
    // spreads into the difficulty.
    EXPECT_EQ(Gameplay::army_measure::Compare(m, 13, 0), 0);
    EXPECT_EQ(Gameplay::army_measure::Compare(m, 13, std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(Gameplay::army_measure::Compare(m, 13, std::nanf("")), 0);
    EXPECT_FLOAT_EQ(Gameplay::army_measure::ArmyPower({1, 2, 3, 3}), 11);
    // Halves go to the even neighbour: 2.5 → 2, 3.5 → 4.
    EXPECT_EQ(Gameplay::army_measure::FormulaArmy({1, 0, 2, 0, 0}, 5), 2);
    EXPECT_EQ(Gameplay::army_measure::FormulaArmy({1, 0, 2, 0, 0}, 7), 4);
    EXPECT_EQ(Gameplay::army_measure::FormulaArmy({1, 0, 4, 0, 0}, 1), 0);
    // c = 0 at level 0 gives 0 / 0: the comparison stays 0.
    EXPECT_EQ(Gameplay::army_measure::Compare(m, 3, Gameplay::army_measure::FormulaArmy({1, 0, 0, 0, 0}, 0)), 0);
}

TEST(DifficultyRecord, StreakPenaltyStopsAtAWin) {
    DynamicDifficultObject a = Tuning();
    a.staticDifficultPartStart = 0;
    struct Case {
        std::vector<int> history;
        float expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 1, 1}, -0.3f},
        {{0, 1, 0, 0, 1, 1}, -0.1f},
        {{1, 0, 0, 0, 0, 0}, 0},
        {{0, 0, 0, 0, 0, 0}, -0.6f},
    };
    for (const Case& c : cases) {
        DifficultyData d(3);  // clamped into [-1, 1]
        d.lastPlayedLevels = c.history;
        // Losses are counted from the newest level back to the first win and cost looseFine each:
        // {0, 1, 0, 0, 1, 1} stops after one, so -0.1. The result goes to dynamicDifficultLevel;
        // difficultLevel stays at its clamped 1.
        d.SetDifficultByData(a, {});
        EXPECT_NEAR(d.dynamicDifficultLevel, c.expected, 1e-6f);
        EXPECT_EQ(d.difficultLevel, 1);
    }
}

TEST(DifficultyRecord, LevelEndStep) {
    const DynamicDifficultObject a = Tuning();
    struct Case {
        std::vector<int> old;
        bool win;
        float step;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 0}, false, 0},     // a new record: one loss among six
        {{1, 1, 1, 1, 1, 0}, true, 0.05f},  // the oldest loss drops out
        {{1, 1, 1, 1, 1, 1}, false, -0.3f}, // a loss after six wins
        {{0, 1, 1, 1, 1, 1}, false, -0.2f}, // two losses
        {{1, 1, 1, 1, 0, 1}, true, 0},
    };
    for (const Case& c : cases) {
        DifficultyData d;
        d.lastPlayedLevels = c.old;
        // The new result goes in front and the oldest falls out before the step is chosen. Rows
        // one and three both end as {0, 1, 1, 1, 1, 1}; what parts them is the old history, all
        // wins in row three, which is why it is passed as well.
        d.AddPlayerWinLose(c.win);
        EXPECT_FLOAT_EQ(d.AnalyticsSolution(a, c.win, c.old), c.step);
    }
}

// A world whose save store the managers reach through the level driver's root asset.
class DifficultyManagerTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
        saves = GameManager::GameData->main.saves.get();
        asset = std::make_shared<DynamicDifficultObject>(Tuning());
    }
    DynamicDifficultyManager& Manager(int completed) {
        // The completed count and the asset must both be in place before the frame is stepped,
        // since the manager has its record and its gate settled when this returns.
        saves->SetPref(Prefs::CompletedLevels, completed);
        auto* m = world().CreateObject("Difficulty").AddComponent<DynamicDifficultyManager>();
        m->difficultObject = asset;
        world().Step(1.0f / 60);
        return *m;
    }
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    std::shared_ptr<DynamicDifficultObject> asset;
};

TEST_F(DifficultyManagerTest, TheGateAtTenAndEleven) {
    DynamicDifficultyManager& off = Manager(10);
    EXPECT_FALSE(off.IsActive());
    EXPECT_EQ(saves->GetString(Prefs::DifficultData), "");
    DynamicDifficultyManager::AddPlayerLevelState(false);
    EXPECT_EQ(saves->GetString(Prefs::DifficultData), "");
    EXPECT_EQ(off.data.lastPlayedLevels.front(), 0);  // in memory only
    EXPECT_EQ(DynamicDifficultyManager::GetDiffucultValue(), 0);
    world().Destroy(off.gameObject());
    world().Step(1.0f / 60);
    // Without a manager the getters fall back to fixed values, and the 1 here differs from the 0
    // that the closed manager gave.
    EXPECT_EQ(DynamicDifficultyManager::GetDiffucultValue(), 1);
    EXPECT_EQ(DynamicDifficultyManager::GetDynamicDiffucultValue(), 0);
    EXPECT_EQ(DynamicDifficultyManager::GetParameters(), Target(1, 1));

    DynamicDifficultyManager& on = Manager(11);
    EXPECT_TRUE(on.IsActive());
    EXPECT_EQ(saves->GetString(Prefs::DifficultData), platform::ToJson(DifficultyData()));
}

TEST_F(DifficultyManagerTest, UnreadableTextCountsAsNoneAndShortHistoriesArePadded) {
    saves->SetPref(Prefs::DifficultData, "{not json");
    DynamicDifficultyManager& m = Manager(20);
    EXPECT_EQ(saves->GetString(Prefs::DifficultData), platform::ToJson(DifficultyData()));
    world().Destroy(m.gameObject());
    world().Step(1.0f / 60);

    saves->SetPref(Prefs::DifficultData, R"({"difficultLevel":0.5,"dynamicDifficultLevel":0.2,"lastPlayedLevels":[0],)"
                                         R"("lastEnemyShots":[]})");
    DynamicDifficultyManager& read = Manager(20);
    EXPECT_EQ(read.data.difficultLevel, 0.5f);
    EXPECT_EQ(read.data.dynamicDifficultLevel, 0);  // recomputed at every battle start
    EXPECT_EQ(read.data.lastPlayedLevels, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(read.data.lastEnemyShots, (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(DifficultyManagerTest, ShotsCountOncePerTurnAndLevelEndStores) {
    // Without the army part, the stored level is the old one plus the step and nothing else.
    asset->staticDifficultPart = 0;
    DynamicDifficultyManager& m = Manager(15);
    DynamicDifficultyManager::AddEnemyShot();
    DynamicDifficultyManager::AddEnemyShot();
    EXPECT_EQ(m.data.shotsCount, 1);
    // Cleared by hand in place of a turn change; while it is set, further shots are not counted,
    // which is why two calls gave 1.
    m.isShotAdded = false;  // the turn changed
    DynamicDifficultyManager::AddEnemyShot();
    EXPECT_EQ(m.data.shotsCount, 2);
    // The new record is {1, 1, 1, 1, 1, 0}; the win pushes its loss out, so the step is 0.05 and
    // 0.98 + 0.05 = 1.03 is cut to 1.
    m.data.difficultLevel = 0.98f;
    DynamicDifficultyManager::AddPlayerLevelState(true);
    // A win after the new record's five wins: the add step, clamped to 1.
    DifficultyData stored;
    ASSERT_TRUE(platform::FromJson(saves->GetString(Prefs::DifficultData), stored));
    EXPECT_EQ(stored.difficultLevel, 1);
    EXPECT_EQ(stored.lastPlayedLevels, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stored.lastEnemyShots, (std::vector<int>{2, 0, 0, 0, 0, 0}));
}

TEST_F(DifficultyManagerTest, RandomLevelModeAndAnEnemyWithoutUnitsCompareNothing) {
    saves->SetPref(Prefs::CompletedLevels, 15);
    const DynamicDifficultObject a = Tuning();  // expected army L = 15
    const DifficultyData d;
    // Two units of power 1 against 15: -13 / 15, about -0.867. The same army gives 0 further down,
    // once the plan is random.
    EXPECT_NEAR(d.StaticFine(a, {1, 1}), (2.0f - 15) / 15, 1e-6f);
    EXPECT_FLOAT_EQ(d.StaticFine(a, {4, 4, 4, 4, 4}), 1);  // over twice the expected: capped at +1
    DynamicDifficultObject enemy = Tuning();
    enemy.perfectArmyIsEnemy = true;  // no level, no enemy: the expected army is 0
    EXPECT_EQ(d.StaticFine(enemy, {3, 3}), 0);
    auto& plan = *GameManager::GameData->main.levelsData;
    ASSERT_FALSE(plan.isRandom());
    auto& map = Keldrath_Game::Scriptable::LevelsRegionsData::GetData();
    map.openRegions.clear();
    for (int i = 0; i < plan.RegionsCount(); ++i) map.openRegions.push_back(i);
    ASSERT_TRUE(plan.isRandom());
    EXPECT_EQ(d.StaticFine(a, {1, 1}), 0);
    DifficultyData battle;
    // Six wins, so no streak penalty can add to the comparison and the 0 speaks for it alone.
    battle.lastPlayedLevels = {1, 1, 1, 1, 1, 1};
    battle.SetDifficultByData(a, {1, 1});
    EXPECT_EQ(battle.dynamicDifficultLevel, 0);
}

TEST_F(DifficultyManagerTest, DeveloperExportOnlyInDeveloperBuilds) {
    DynamicDifficultObject a = Tuning();
    a.debugDifficult = Record(-1, 9);
    world().device().isDebugBuild = false;
    a.DebugCalculate();
    EXPECT_EQ(a.targetDataDebug, Target(1, 1));
    EXPECT_EQ(a.ExportData(), "");
    world().device().isDebugBuild = true;
    a.DebugCalculate();
    EXPECT_EQ(a.targetDataDebug, Target(0.6f, 0.5f));
    const std::string path = a.ExportData();
    ASSERT_FALSE(path.empty());
    const auto text = world().files().ReadText(path);
    ASSERT_TRUE(text);
    // The row holds the record's value and the distance of each multiplier from 1: 0.6 - 1 = -0.4
    // for the damage, 0.5 - 1 = -0.5 for the hit chance.
    EXPECT_NE(text->find("-1.0;-0.4000;-0.5000\n"), std::string::npos);
    EXPECT_EQ(path.rfind(world().files().DataPath(), 0), 0u);
}

}  // namespace
