// The quests manager: load or generate, pool cursors, scaling, missing
// assets, counting, completion reports, the coalesced save and the key it
// shares with the daily missions.
#include <string>
#include <vector>

#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/quests/quest_events_service.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "lobby/tests/quests_fixture.h"
#include "platform/text/date_time.h"

namespace {

using QuestsSystem::QuestsManager;

class QuestsManagerTest : public lobby_testing::QuestsFixture {};

// The same start is tried on both sides of the eight-level threshold. At seven no set is made; at
// eight, cursor 0 selects Kill and Merge for the day and Income for the special set.
TEST_F(QuestsManagerTest, FirstStartAtEightLevelsTakesTheFirstControlledPoolsAndSaves) {
    Levels(7);
    QuestsManager* early = Load();
    EXPECT_FALSE(early->HasSets());
    EXPECT_FALSE(early->IsCanGetQuest());
    // Three frames are enough for a requested write to land, so an empty key afterwards shows that
    // none was requested.
    world().StepFrames(3);
    EXPECT_TRUE(saves->GetString(Prefs::QuestsSave).empty());

    Levels(8);
    QuestsManager* quests = Load();
    ASSERT_TRUE(quests->HasSets());
    EXPECT_EQ(Ids(quests->DailyQuests()), (std::vector<int>{kKill, kMerge}));
    EXPECT_EQ(Ids(quests->SpecialQuests()), (std::vector<int>{kIncome}));
    EXPECT_EQ(quests->Data().dailyQuestsID, 0);
    EXPECT_EQ(quests->Data().specialQuestsID, 0);
    EXPECT_FALSE(quests->Data().dailyQuests.isRandom);
    world().StepFrames(2);
    const auto stored = Stored();
    EXPECT_EQ(stored.dailyQuests.quests.size(), 2u);
    // The season counter is stored with the sets because a later load compares it to decide
    // whether both sets must start over.
    EXPECT_EQ(stored.season, quests->lobbyDataController->Data().battlePassRoadData.seasonsCounter);
}

// A cursor moves one step per load that finds its set ended, not one per day passed. The jump from
// day 3 to day 7 therefore takes the daily cursor from 3 only to 4, while the special one makes
// its first step.
TEST_F(QuestsManagerTest, CursorsRunThroughTheControlledPoolsThenDrawRandomOnes) {
    // One load a day: the daily set changes every day, the special one every seventh.
    struct Day {
        int day;
        int dailyCursor;
        bool dailyRandom;
        int specialCursor;
        int specialPool;
        bool specialRandom;
    };
    // Day 0 creates both sets at cursor 0, and their end dates are what the later days are
    // measured against.
    Load();
    const std::vector<Day> days = {{1, 1, false, 0, 0, false}, {2, 2, false, 0, 0, false},
                                   {3, 3, true, 0, 0, false},  {7, 4, true, 1, 1, false},
                                   {14, 5, true, 2, 0, true}};
    int at = 0;
    for (const Day& d : days) {
        SCOPED_TRACE(d.day);
        // The extra second puts the clock just past the end of a set made on the previous visit:
        // from day 0 to day 1 it moves 86401 seconds against a one-day life.
        world().clock().Advance((d.day - at) * 86400.0 + 1);
        at = d.day;
        QuestsManager* quests = Load();
        const auto& data = quests->Data();
        EXPECT_EQ(data.dailyQuestsID, d.dailyCursor);
        EXPECT_EQ(data.dailyQuests.isRandom, d.dailyRandom);
        if (d.dailyRandom) {
            // The random pool is drawn, so only its range can be checked: two daily random pools
            // give index 0 or 1.
            EXPECT_LT(data.dailyQuests.questsPoolID, 2);
        }
        EXPECT_EQ(data.specialQuestsID, d.specialCursor);
        EXPECT_EQ(data.specialQuests.questsPoolID, d.specialPool);
        EXPECT_EQ(data.specialQuests.isRandom, d.specialRandom);
        // The write must land for the next day's load to continue from these cursors.
        world().StepFrames(2);
    }
}

// Each row starts from a fresh save, changes one thing and loads again. An unreadable daily end,
// or one too far ahead, counts as ended and renews the daily set alone; a season change renews
// both.
TEST_F(QuestsManagerTest, EachSetIsJudgedOnItsOwnEndDate) {
    struct Case {
        const char* name;
        double ageSeconds;      // clock moved after the first load
        const char* dailyEnd;   // replaces the saved daily end when set
        int season;             // added to the saved season
        bool dailyNew, specialNew;
    };
    const std::vector<Case> cases = {
        {"a day less a minute", 86400.0 - 60, nullptr, 0, false, false},
        {"a day and a second", 86401.0, nullptr, 0, true, false},
        {"unreadable end", 0, "soon", 0, true, false},
        {"the year after next", 0, "far", 0, true, false},
        {"another season", 0, nullptr, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)saves->SetPref(Prefs::QuestsSave, PrefValue(std::string()));
        QuestsManager* first = Load();
        // The generated sets must be in the preference before Stored can read them for editing.
        world().StepFrames(2);
        auto stored = Stored();
        if (c.dailyEnd)
            stored.dailyQuests.endDate = std::string(c.dailyEnd) == "far"
                                             ? world().clock().UtcNow().AddYears(2).ToString("G")
                                             : c.dailyEnd;
        stored.season += c.season;
        (void)saves->SetPref(Prefs::QuestsSave, PrefValue(platform::ToJson(stored)));
        // Both cursors are copied now because the Load below destroys the manager that first
        // points to.
        const int daily = first->Data().dailyQuestsID, special = first->Data().specialQuestsID;
        world().clock().Advance(c.ageSeconds);
        QuestsManager* next = Load();
        // A new season resets the cursors instead of advancing them, so 0 is expected here where
        // an ordinary renewal would give 1.
        if (c.season) {
            EXPECT_EQ(next->Data().dailyQuestsID, 0);
            EXPECT_EQ(next->Data().specialQuestsID, 0);
        } else {
            EXPECT_EQ(next->Data().dailyQuestsID, daily + (c.dailyNew ? 1 : 0));
            EXPECT_EQ(next->Data().specialQuestsID, special + (c.specialNew ? 1 : 0));
        }
        // Nothing may stay pending, or destroying this manager in the next case would write its
        // sets back over the cleared key.
        world().StepFrames(2);
    }
}

// A saved quest can outlive its asset or its kind. Id 999 has no asset and 106 has a kind that
// cannot be built; both are skipped, and the valid record after them still loads with its
// progress.
TEST_F(QuestsManagerTest, UnknownQuestsAreDroppedAndTheLoadGoesOn) {
    Load();
    world().StepFrames(2);
    auto stored = Stored();
    // Each record holds id, value, claimed and reported, so the merge quest returns with value 4
    // and its reward already taken.
    stored.dailyQuests.quests = {{999, 3, false, false}, {106, 0, false, false}, {kMerge, 4, true, false}};
    (void)saves->SetPref(Prefs::QuestsSave, PrefValue(platform::ToJson(stored)));
    // Clearing first ties the messages checked below to the second load.
    world().log().Clear();
    QuestsManager* quests = Load();
    EXPECT_EQ(Ids(quests->DailyQuests()), (std::vector<int>{kMerge}));
    EXPECT_EQ(quests->DailyQuests()[0]->Value(), 4);
    EXPECT_TRUE(quests->DailyQuests()[0]->IsRewardClaimed());
    EXPECT_TRUE(world().log().Contains("q NULL"));
    EXPECT_TRUE(world().log().Contains("generate NULL = QuestBaseFly Nameless"));
    // The dropped ones leave the next save.
    quests->Save();
    world().StepFrames(2);
    EXPECT_EQ(Stored().dailyQuests.quests.size(), 1u);
}

// The scaling row is saved with the set when it is generated, and later builds read it from there
// instead of working it out from the current level count.
TEST_F(QuestsManagerTest, CoinsAreScaledByTheRowOfTheSetsGenerationOnce) {
    struct Case {
        int levels;
        int rowOverride;  // -2: keep the generated row
        int dailyCoins;   // Kill asset: 15 coins
    };
    // Row 1 scales by 1.5 (22.5 goes to the even 22); a row beyond the table scales by 1.
    for (const Case& c : {Case{8, -2, 15}, Case{12, -2, 22}, Case{12, 99, 15}}) {
        // The number identifies the case: 8 levels with -2 gives 798, 12 with -2 gives 1198, and
        // 12 with 99 gives 1299.
        SCOPED_TRACE(c.levels * 100 + c.rowOverride);
        (void)saves->SetPref(Prefs::QuestsSave, PrefValue(std::string()));
        Levels(c.levels);
        Load();
        world().StepFrames(2);
        if (c.rowOverride != -2) {
            auto stored = Stored();
            // The level count stays at 12, so falling back to 15 coins shows that the saved row
            // decides.
            stored.dailyQuests.levelMultiplyRowID = c.rowOverride;
            (void)saves->SetPref(Prefs::QuestsSave, PrefValue(platform::ToJson(stored)));
        }
        // A second build starts from the asset again: no compounding.
        QuestsManager* quests = Load();
        EXPECT_EQ(quests->DailyQuests()[0]->Reward().Money(), c.dailyCoins);
        // Battle pass scores stay at the asset's 5 in every case; the row changes the coins only.
        EXPECT_EQ(quests->DailyQuests()[0]->Reward().BattlePassScores(), 5);
        world().StepFrames(2);
    }
}

TEST_F(QuestsManagerTest, EventsInOneFrameEndInOneWriteAndCompletionReportsOnce) {
    QuestsManager* quests = Load();
    world().StepFrames(2);
    int writes = 0;
    // The comparison adds 1 for a write of the quests key and 0 for other preferences. The handler
    // captures a local by reference, so it is removed before the test returns.
    const auto counting = saves->OnPrefChanged.Add([&](Prefs key) { writes += key == Prefs::QuestsSave; });
    // Ten single kills reach the kill quest's target of 10 exactly, so counting, completion and
    // saving all fall within one frame.
    for (int i = 0; i < 10; ++i) channel->KillEnemy();
    world().StepFrames(1);
    // The write is deferred past the first frame, which is what lets all ten events share it.
    EXPECT_EQ(writes, 0);
    world().StepFrames(2);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(quests->IsCanGetQuest());
    const auto stored = Stored();
    EXPECT_EQ(stored.dailyQuests.quests[0].value, 10);
    // The reported flag is saved too; without it, a reloaded quest above its target would report
    // again.
    EXPECT_TRUE(stored.dailyQuests.quests[0].isCompleteReported);

    // Counting goes on past the target; the report does not come again.
    const int reports = [&] {
        int n = 0;
        for (const auto& e : world().log().Entries()) n += e.message == "Complete quest report";
        return n;
    }();
    EXPECT_EQ(reports, 1);
    QuestsManager* again = Load();
    channel->KillEnemy(3);
    // Ten restored plus three new kills make 13, so the value is not capped at the target.
    EXPECT_EQ(again->DailyQuests()[0]->Value(), 13);
    int after = 0;
    for (const auto& e : world().log().Entries()) after += e.message == "Complete quest report";
    // The log was not cleared after the first report, so a total of 1 means the reload added none.
    EXPECT_EQ(after, 1);
    saves->OnPrefChanged.Remove(counting);
}

TEST_F(QuestsManagerTest, APendingSaveIsWrittenWhenTheSceneGoesAtOnce) {
    QuestsManager* quests = Load();
    world().StepFrames(2);
    channel->MergeUnit();
    // The test proves something only while a write is still waiting. This must also be read before
    // Load destroys the manager.
    ASSERT_TRUE(quests->isSaveInProcess);
    // The next level loads in the level end's own frame.
    QuestsManager* next = Load();
    // No frame has been stepped since the merge, so the stored 1 can only come from the old
    // manager's flush on destruction.
    EXPECT_EQ(Stored().dailyQuests.quests[1].value, 1);
    EXPECT_EQ(next->DailyQuests()[1]->Value(), 1);
    // The old quests no longer count.
    channel->MergeUnit();
    world().StepFrames(2);
    // One merge restored from the save and one counted by the new manager make 2.
    EXPECT_EQ(Stored().dailyQuests.quests[1].value, 2);
}

// Daily missions keep their own members in the same JSON object. Writing the quests must merge
// into that object, while text that is no object is logged and replaced.
TEST_F(QuestsManagerTest, TheSharedKeyKeepsTheMissionsMembers) {
    const std::string missions = R"({"quests":[{"questDisplayName":"m","type":0}],"reward":50,"moneyGetted":false,"last":1})";
    struct Case {
        const char* name;
        std::string stored;
        bool keepsMissions;
        bool logged;
    };
    for (const Case& c : {Case{"missions alone", missions, true, false}, Case{"not an object", "[1,2]", false, true},
                          Case{"not json", "{oops", false, true}}) {
        SCOPED_TRACE(c.name);
        world().log().Clear();
        (void)saves->SetPref(Prefs::QuestsSave, PrefValue(c.stored));
        QuestsManager* quests = Load();
        // None of the stored texts holds quest sets, so each case generates from cursor 0.
        EXPECT_EQ(quests->Data().dailyQuestsID, 0);
        EXPECT_EQ(world().log().Contains("QuestsSave is not a JSON object"), c.logged);
        world().StepFrames(2);
        const auto json = platform::ParseJson(saves->GetString(Prefs::QuestsSave));
        // This stops the test before the members are read through a parse result that holds no
        // object.
        ASSERT_TRUE(json && json->is_object());
        EXPECT_TRUE(json->contains("dailyQuests"));
        EXPECT_EQ(json->contains("moneyGetted"), c.keepsMissions);
        if (c.keepsMissions) {
            EXPECT_EQ((*json)["reward"], 50);
        }
        // A later write keeps them too, and the quests read back through them.
        channel->KillEnemy();
        world().StepFrames(2);
        EXPECT_EQ(platform::ParseJson(saves->GetString(Prefs::QuestsSave))->contains("last"), c.keepsMissions);
        // The single kill comes back through the merged text, so the missions' members do not
        // disturb the quests' parsing.
        EXPECT_EQ(Load()->DailyQuests()[0]->Value(), 1);
        world().StepFrames(2);
    }
}

// Ends are stored as text, so the move parses, shifts and formats again: 10 March 12:30 less two
// days is 8 March 12:30. Whole seconds let the value survive that round trip.
TEST_F(QuestsManagerTest, RemoveDayMovesEverySetEndButLeavesAnEmptyOne) {
    QuestsManager::QuestsData data;
    const platform::DateTime end = platform::DateTime::FromParts(2026, 3, 10, 12, 30, 0);
    data.dailyQuests.endDate = end.ToString("G");
    data.RemoveDay(2);
    platform::DateTime moved;
    ASSERT_TRUE(platform::DateTime::TryParse(data.dailyQuests.endDate, moved));
    EXPECT_EQ(moved, end.AddDays(-2));
    EXPECT_TRUE(data.specialQuests.endDate.empty());
}

}  // namespace
