// The saved quest record: the developer's day shift and the delayed save.
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/json/json.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"

namespace {

using QuestsSystem::QuestsManager;

class QuestsManagerTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
    }
    std::shared_ptr<Template::Scriptable::GameDataObject> root;
};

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

TEST_F(QuestsManagerTest, SaveWritesTwoFramesLaterAndOnceWhilePending) {
    auto& saves = *root->main.saves;
    auto* quests = world().CreateObject("Quests").AddComponent<QuestsManager>();
    quests->data.dailyQuestsID = 4;
    quests->Save();
    quests->data.dailyQuestsID = 5;
    quests->Save();  // already pending: the pending save writes the record as it is then
    world().StepFrames(1);
    EXPECT_TRUE(saves.GetString(Prefs::QuestsSave).empty());
    world().StepFrames(2);
    EXPECT_FALSE(quests->isSaveInProcess);
    QuestsManager::QuestsData read;
    ASSERT_TRUE(platform::FromJson(saves.GetString(Prefs::QuestsSave), read));
    EXPECT_EQ(read.dailyQuestsID, 5);

    // A new manager reads the record back.
    auto* again = world().CreateObject("Quests2").AddComponent<QuestsManager>();
    EXPECT_EQ(again->data.dailyQuestsID, 5);
}

}  // namespace
