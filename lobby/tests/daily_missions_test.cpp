// The daily missions: the set by UTC date, the counters' progress, the
// presets in turn, the payments made once and the key shared with the quests.
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/missions/daily_missions.h"
#include "lobby/tests/missions_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/json/json.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"

namespace {

using Keldrath_Game::DailyMissions;
using Type = DailyMissions::Quest::QuestType;

class DailyMissionsTest : public lobby_testing::MissionsFixture {
protected:
    DailyMissions& Make() {
        auto* m = world().CreateObject("DailyMissions").AddComponent<DailyMissions>();
        for (int p = 0; p < 3; ++p) {
            DailyMissions::QuestsHolder preset;
            preset.reward = 100 * (p + 1);
            for (Type t : {Type::MergeCount, Type::EnemyKilled, Type::CompletedLevels}) {
                DailyMissions::Quest q;
                q.type = t;
                q.value = 5;
                q.reward = 10;
                preset.quests.push_back(q);
            }
            m->questsPresets.push_back(preset);
        }
        m->Load();
        return *m;
    }
    void At(double days) { world().clock().SetFixed(start.AddDays(days)); }
};

TEST_F(DailyMissionsTest, TheSetFollowsTheWholeUtcDate) {
    (void)saves->SetPref(Prefs::CompletedLevels, PrefValue(2));
    EXPECT_FALSE(Make().hasSet);
    (void)saves->SetPref(Prefs::CompletedLevels, PrefValue(3));
    EXPECT_EQ(Make().quests.last, 0);
    EXPECT_EQ(saves->GetInt(Prefs::LastDay), 20260610);
    struct Case {
        const char* name;
        double day;
        int last;
    };
    // Same day keeps it; the next day and the same day of the next month bring the next preset.
    for (const Case& c : {Case{"later that day", 0.4, 0}, Case{"next day", 1, 1}, Case{"that day again", 1.3, 1},
                          Case{"the same day of the next month", 31, 2}, Case{"after the last preset", 32, 0}}) {
        SCOPED_TRACE(c.name);
        At(c.day);
        EXPECT_EQ(Make().quests.last, c.last);
    }
    // A stored day of the month is read once as a day of the present month.
    At(32);
    (void)saves->SetPref(Prefs::LastDay, PrefValue(start.AddDays(32).Day()));
    EXPECT_EQ(Make().quests.last, 0);
    (void)saves->SetPref(Prefs::LastDay, PrefValue(start.AddDays(31).Day()));
    EXPECT_EQ(Make().quests.last, 1);
}

TEST_F(DailyMissionsTest, MissionsCountFromTheirIssueAndANeedOfZeroCountsAsOne) {
    (void)saves->SetPref(Prefs::MergeCount, PrefValue(10));
    DailyMissions& m = Make();
    auto& merge = m.quests.quests[0];
    EXPECT_EQ(merge.startValue, 10);
    (void)saves->SetPref(Prefs::MergeCount, PrefValue(14));
    EXPECT_LT(merge.Check(*saves), 1.0f);
    (void)saves->SetPref(Prefs::MergeCount, PrefValue(15));
    EXPECT_FLOAT_EQ(merge.Check(*saves), 1.0f);
    merge.value = 0;
    EXPECT_FLOAT_EQ(merge.Check(*saves), 5.0f);
    EXPECT_FLOAT_EQ(merge.CheckOld(), 0.0f);
}

TEST_F(DailyMissionsTest, EachMissionAndTheBonusPayOnceAndSavedIndexAndBonusAreChecked) {
    DailyMissions& m = Make();
    const int coins = saves->GetInt(Prefs::Points);
    EXPECT_FALSE(m.PayMission(0)) << "not reached";
    (void)saves->AddToPref(Prefs::MergeCount, PrefValue(5));
    (void)saves->AddToPref(Prefs::EnemyKilled, PrefValue(5));
    (void)saves->AddToPref(Prefs::CompletedLevels, PrefValue(5));
    EXPECT_TRUE(m.PayMission(0));
    EXPECT_FALSE(m.PayMission(0));
    EXPECT_FALSE(m.PayBonus()) << "two missions left";
    EXPECT_TRUE(m.PayMission(1));
    EXPECT_TRUE(m.PayMission(2));
    EXPECT_TRUE(m.PayBonus());
    EXPECT_FALSE(m.PayBonus());
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 30 + 100);
    // After a restart the same day nothing is paid again.
    DailyMissions& again = Make();
    EXPECT_TRUE(again.quests.moneyGetted);
    EXPECT_FALSE(again.PayMission(0));
    EXPECT_FALSE(again.PayBonus());
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 130);

    // A stored bonus of 0 is the set's preset's own again.
    again.quests.reward = 0;
    again.Save();
    EXPECT_EQ(Make().quests.reward, 100);

    // Presets shortened since the save: the next set starts at the first.
    again.quests.last = 7;
    again.GenerateQuests();
    EXPECT_EQ(again.quests.last, 0);
}

TEST_F(DailyMissionsTest, TheSharedKeyKeepsTheQuestsMembers) {
    const std::string quests = R"({"season":3,"dailyQuestsID":2,"specialQuestsID":0,"dailyQuests":{"quests":[]}})";
    (void)saves->SetPref(Prefs::QuestsSave, PrefValue(quests));
    (void)saves->SetPref(Prefs::LastDay, PrefValue(DailyMissions::DayKey(2026, 6, 10)));
    DailyMissions& m = Make();
    ASSERT_TRUE(m.hasSet) << "a record without the missions' members issues a set";
    const auto json = platform::ParseJson(saves->GetString(Prefs::QuestsSave));
    ASSERT_TRUE(json && json->is_object());
    EXPECT_EQ((*json)["dailyQuestsID"], 2);
    EXPECT_TRUE(json->contains("last"));
    // Both read back: the missions through the quests' members.
    EXPECT_EQ(Make().quests.quests.size(), 3u);
}

}  // namespace
