// The lobby over whole levels from saved data: damaged records, a restart
// while the lobby shows, and the listeners its loads leave behind.
#include <memory>
#include <string>
#include <vector>

#include "battle/merge/merger.h"
#include "content/tests/fight_fixture.h"
#include "framework/level_end/ui_manager.h"
#include "framework/localization/localization_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/quests/quest_events_service.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "services/ads/analytics_manager.h"
#include "weapons/super_weapon_manager.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using Lobby::Lobby_DataController;

class LobbyRunsTest : public FightTest {
protected:
    // Loads the level from the save and waits for its lobby to be set up.
    void ToLobby(const std::string& scene = "Level 3") {
        world().scenes().LoadScene(scene);
        ASSERT_TRUE(StepUntil(
            [] {
                auto* c = Lobby::Lobby_Manager::GetLobby_DataController();
                return GameManager::GameStage == GameStage::Lobby && c && c->IsInited() &&
                       Heroes::HeroesManager::Instance;
            },
            600));
        world().StepSeconds(0.5f);
    }
    Lobby_DataController& Record() { return *Lobby::Lobby_Manager::GetLobby_DataController(); }
};

// Keys 55 and 64 that are not JSON objects: the lobby opens over new records,
// set up from the authored seasons and written back, and both texts are in
// the log; Play leads into the merge phase.
TEST_F(LobbyRunsTest, DamagedRecordAndRosterKeysOpenTheLobbyOverNewOnes) {
    saves().SetPref(Prefs::CompletedLevels, 6);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    saves().SetPref(Prefs::LobbyData, std::string("[55, 55]"));
    saves().SetPref(Prefs::HeroesData, std::string("{roster"));
    ToLobby();
    EXPECT_TRUE(world().log().Contains("a new one is made: [55, 55]"));
    EXPECT_TRUE(world().log().Contains("a new one is made: {roster"));
    const auto& pass = Record().Data().battlePassRoadData;
    EXPECT_GE(pass.LevelMultiplyRowID(), 0);
    EXPECT_FALSE(pass.nextSeasonTime.empty());
    EXPECT_EQ(saves().GetString(Prefs::LobbyData).front(), '{');
    EXPECT_EQ(saves().GetString(Prefs::HeroesData).front(), '{');
    EXPECT_EQ(Heroes::HeroesManager::Instance->playerHeroesData.selectedHeroID, -1);
    ASSERT_TRUE(lobby_testing::PassLobby(world()));
    EXPECT_EQ(GameManager::GameStage, GameStage::StartWait);
}

// The game closes while the lobby shows, after a take, a waiting chest and a
// new hero: the next start reads the record and the roster back as they were.
TEST_F(LobbyRunsTest, ARestartInTheLobbyReadsTheRecordAndRosterBack) {
    saves().SetPref(Prefs::CompletedLevels, 7);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    ToLobby();
    Lobby_DataController& record = Record();
    auto lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    record.Data().battlePassRoadData.AddScores(30);
    record.Data().battlePassRoadData.TakePass(5, false);
    ASSERT_TRUE(record.Data().inventoryData.AddChest(*lobbyData->allChests.front(), *lobbyData));
    record.Save();
    Heroes::HeroesManager::Instance->AddXPtoHero(1, 1);
    const std::string before = platform::ToJson(record.Data());
    const std::string roster = platform::ToJson(Heroes::HeroesManager::Instance->playerHeroesData);
    ASSERT_NE(before.find("chestCounter"), std::string::npos);

    Restart();
    ToLobby();
    EXPECT_EQ(platform::ToJson(Record().Data()), before);
    EXPECT_EQ(platform::ToJson(Heroes::HeroesManager::Instance->playerHeroesData), roster);
    EXPECT_TRUE(Heroes::HeroesManager::Instance->HasHero(1));
    EXPECT_EQ(Record().Data().inventoryData.ChestsTime().size(), 1u);
    EXPECT_TRUE(Record().Data().battlePassRoadData.IsTakedNormal(5));
}

// Five loads of a level with its lobby, past the quests' and the glory road's
// openings: the shared record's change event, the quest channel, the language
// change, the level's merge board, the game's stage and level-end events and
// the magic's use hold as many listeners as after the first.
TEST_F(LobbyRunsTest, ListenersStayFlatOverFiveLobbyLoads) {
    saves().SetPref(Prefs::CompletedLevels, 16);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    std::vector<std::size_t> first;
    for (int load = 0; load < 5; ++load) {
        SCOPED_TRACE(load);
        ToLobby(load % 2 == 0 ? "Level 3" : "Level 4");
        auto* quests = QuestsSystem::QuestEventsService::Instance.get();
        auto* loc = Localization::LocalizationManager::Instance.get();
        auto* board = Keldrath_Game::Merger::Instance.get();
        ASSERT_TRUE(quests && loc && board);
        const std::vector<std::size_t> counts{Record().OnLobbyDataChanged().Count(),
                                              quests->OnLobbyQuestChanged.Count(),
                                              loc->OnChangeLanguage.Count(),
                                              board->OnMerge.Count(),
                                              board->OnByUnit.Count(),
                                              board->OnAddToStorage.Count(),
                                              GameManager::OnChangeGameState.Count(),
                                              Template::Managers::UIManager::OnAfterCalculations.Count(),
                                              Keldrath_Game::SuperWeapons::SuperWeaponManager::MagicUsed.Count()};
        if (load == 0) {
            first = counts;
            continue;
        }
        EXPECT_EQ(counts, first);
    }
}

// Five loads with the skins tab shown: its view comes and goes with the
// lobby, and the ticket record, the ad hooks and the level's frame event
// hold as many listeners as after the first.
TEST_F(LobbyRunsTest, TheSkinsTabLeavesNoListenersOverFiveLobbyLoads) {
    saves().SetPref(Prefs::CompletedLevels, 16);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    std::vector<std::size_t> byLevel[2];
    for (int load = 0; load < 5; ++load) {
        SCOPED_TRACE(load);
        ToLobby(load % 2 == 0 ? "Level 3" : "Level 4");
        auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
        ASSERT_NE(bar, nullptr);
        bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::SKINS_INDEX);
        ASSERT_TRUE(StepUntil(
            [] {
                auto* view = SkinsView::SkinViewManager::Instance.get();
                return view && view->IsWindowActive();
            },
            120));
        world().StepSeconds(0.3f);
        auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
        auto* ads = AnalyticsManager::Instance.get();
        auto* gm = GameManager::Instance.get();
        ASSERT_TRUE(tickets && ads && gm);
        const std::vector<std::size_t> counts{tickets->UpdateTickets.Count(), ads->_onRewardedLoaded.Count(),
                                              ads->_onRewardedHidden.Count(), gm->OnUpdate.Count()};
        // Each of the two levels against its own first load (their scenes differ).
        if (load < 2) {
            byLevel[load] = counts;
            continue;
        }
        EXPECT_EQ(counts, byLevel[load % 2]);
    }
}

}  // namespace
