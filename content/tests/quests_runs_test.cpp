// The lobby's quests and the daily missions in whole level scenes: a burst of
// quest events in one frame ends in one write of their shared key that keeps
// the missions' members, and a claim pressed through the window stands when
// the game is killed before the quests' own delayed write.
#include <filesystem>
#include <string>

#include "content/scenes/quests_window.h"
#include "content/tests/fight_fixture.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/lobby_quest_item.h"
#include "lobby/quests/lobby_quests_window.h"
#include "lobby/quests/quest_base.h"
#include "lobby/quests/quest_events_service.h"
#include "lobby/quests/quests_manager.h"
#include "platform/json/json.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using QuestsSystem::QuestsManager;

class QuestsRunsTest : public FightTest {
protected:
    // Past the quests' opening: the level opens in the lobby with both sets and the day's missions.
    void ToLobby() {
        saves().SetPref(Prefs::CompletedLevels, 12);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level 3");
        ASSERT_TRUE(StepUntil(
            [] {
                auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
                return GameManager::GameStage == GameStage::Lobby && hub && hub->IsInited() &&
                       QuestsManager::Instance && QuestsManager::Instance->HasSets();
            },
            600));
        world().StepSeconds(1);
        lobby_testing::TapThroughFeatureWindows(world(), fight_testing::kAnchor);
        world().StepSeconds(0.5f);
    }
    platform::Json Key23() {
        auto json = platform::ParseJson(saves().GetString(Prefs::QuestsSave));
        EXPECT_TRUE(json && json->is_object()) << saves().GetString(Prefs::QuestsSave);
        return json && json->is_object() ? *json : platform::Json::object();
    }
    // The process is killed: the next start reads the files as they stood, whatever a shutdown would have
    // written after.
    void Kill() {
        const std::filesystem::path killed = dataDir_.string() + "_killed";
        std::filesystem::remove_all(killed);
        std::filesystem::copy(dataDir_, killed, std::filesystem::copy_options::recursive);
        world_.reset();
        std::filesystem::remove_all(dataDir_);
        std::filesystem::rename(killed, dataDir_);
        Restart();
        root->main.saves->SetPref(Prefs::TutorEnd, true);
    }
    static bool HasMissions(const platform::Json& key) {
        return key.contains("moneyGetted") && key.contains("last") && key.contains("quests");
    }
};

TEST_F(QuestsRunsTest, TenQuestEventsInOneFrameEndInOneWriteThatKeepsTheMissions) {
    ToLobby();
    ASSERT_TRUE(HasMissions(Key23()));
    const std::string missions = Key23()["quests"].dump();
    QuestsManager& quests = *QuestsManager::Instance;
    int writes = 0;
    const auto counting = saves().OnPrefChanged.Add([&](Prefs key) { writes += key == Prefs::QuestsSave; });
    auto* channel = QuestsSystem::QuestEventsService::Instance.get();
    ASSERT_NE(channel, nullptr);
    for (int i = 0; i < 10; ++i) {
        channel->KillEnemy();
        channel->MergeUnit();
    }
    world().Step(fight_testing::kFrame);
    EXPECT_EQ(writes, 0) << "the write waits two frames";
    world().StepSeconds(0.5f);
    saves().OnPrefChanged.Remove(counting);
    EXPECT_EQ(writes, 1);

    // The write holds every live value and the missions' members as they were.
    platform::Json key = Key23();
    EXPECT_TRUE(HasMissions(key));
    EXPECT_EQ(key["quests"].dump(), missions);
    QuestsManager::QuestsData stored;
    ASSERT_TRUE(platform::FromJson(saves().GetString(Prefs::QuestsSave), stored));
    ASSERT_EQ(stored.dailyQuests.quests.size(), quests.DailyQuests().size());
    for (std::size_t i = 0; i < quests.DailyQuests().size(); ++i)
        EXPECT_EQ(stored.dailyQuests.quests[i].value, quests.DailyQuests()[i]->Value()) << i;
}

TEST_F(QuestsRunsTest, AClaimStandsWhenTheGameIsKilledBeforeTheQuestsOwnWrite) {
    ToLobby();
    QuestsSystem::QuestBase& quest = *QuestsManager::Instance->DailyQuests().front();
    const int id = quest.QuestID();
    quest.AddValue(quest.TargetValue());
    ASSERT_TRUE(quest.IsCompleted());
    world().StepSeconds(0.5f);

    platform::GameObject* button = world().Find("QuestsButton");
    ASSERT_TRUE(button && button->activeInHierarchy());
    Tap(platform::ui::ScreenCenter(*button->GetComponent<platform::RectTransform>()));
    world().StepSeconds(1);
    platform::GameObject* window = world().Find(content::kQuestsWindowName);
    ASSERT_TRUE(window && window->activeInHierarchy());
    Lobby::Lobby_QuestItem* row = nullptr;
    for (const auto& r : window->GetComponent<Lobby::Lobby_QuestsWindow>()->rows)
        if (r && r->claimButton && r->claimButton->gameObject().activeInHierarchy()) row = r.get();
    ASSERT_NE(row, nullptr);
    const int coins = saves().GetInt(Prefs::Points);
    const int gems = saves().GetInt(Prefs::Gems);
    Tap(platform::ui::ScreenCenter(*row->claimButton->GetComponent<platform::RectTransform>()));
    const int paidCoins = saves().GetInt(Prefs::Points);
    ASSERT_GT(paidCoins, coins);
    const int paidGems = saves().GetInt(Prefs::Gems);
    ASSERT_GE(paidGems, gems);

    // The game is killed in the frame after the press, before the quests' own write.
    Kill();
    ToLobby();
    const QuestsSystem::QuestBase* again = nullptr;
    for (const auto& q : QuestsManager::Instance->DailyQuests())
        if (q->QuestID() == id) again = q.get();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsRewardClaimed());
    EXPECT_EQ(saves().GetInt(Prefs::Points), paidCoins);
    EXPECT_EQ(saves().GetInt(Prefs::Gems), paidGems);
    EXPECT_TRUE(HasMissions(Key23()));
}

}  // namespace
