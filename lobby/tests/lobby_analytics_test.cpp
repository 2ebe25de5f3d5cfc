// The lobby's reports: the level context read at the moment of the report,
// the reward's kind in lower case, the season played and the balances in
// their own slots.
#include <gtest/gtest.h>

#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/analytics/lobby_analytics_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_links.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "services/tests/ads_fixture.h"

namespace {

using Lobby::Lobby_AnalyticsManager;
using Lobby::ProgressionReward;
using ERewardType = ProgressionReward::ERewardType;

// Sets up a lobby whose reports go to the analytics recorder of the ads fixture, with known
// balances in the saves. A test changes the controller's data or the boss hook, calls a Report
// method on the controller, and reads the logged event back through Param. The controller passes
// each report on to the analytics manager given to it in Init. The boss hook lives in a shared
// LobbyLinks object that outlasts a test, so TearDown clears it.
class LobbyAnalyticsTest : public services_testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
        // The four saved values below, 7, 300, 12 and 5, all differ, so a number reported in
        // another's slot shows up as a mismatch.
        saves = root->main.saves.get();
        (void)saves->SetPref(Prefs::CompletedLevels, 7);
        (void)saves->SetPref(Prefs::Points, 300);
        (void)saves->SetPref(Prefs::Gems, 12);
        (void)saves->SetPref(Prefs::BuyCount, 5);
        platform::GameObject& o = world().CreateObject("Lobby");
        reports = o.AddComponent<Lobby_AnalyticsManager>();
        controller = o.AddComponent<Lobby::Lobby_DataController>();
        controller->Init(saves, &lobbyData, reports);
        // Drops whatever the setting up has logged, so the events found later come from the test's
        // own reports.
        analytics->Clear();
    }
    void TearDown() override {
        // Left in place, the hook would make the reports of later tests say boss.
        Lobby::LobbyLinks::Get().bossFightPresent = nullptr;
        AdsTest::TearDown();
    }
    // Reads one parameter of the latest event of that name. A missing event or parameter fails the
    // test but doesn't stop it, and the result is then T{}. A value held under another type also
    // gives T{} without a message of its own, so the caller's comparison has to catch it: an
    // expected 7 would meet 0.
    template <class T>
    T Param(const char* event, const char* name) {
        const auto* logged = analytics->Last(event);
        EXPECT_NE(logged, nullptr) << event;
        const auto* value = logged ? logged->Find(name) : nullptr;
        EXPECT_NE(value, nullptr) << event << " " << name;
        return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
    }

    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    Lobby::Lobby_LobbyDataSO lobbyData;
    Lobby_AnalyticsManager* reports = nullptr;
    Lobby::Lobby_DataController* controller = nullptr;
};

TEST_F(LobbyAnalyticsTest, TheRewardKindIsNamedInLowerCase) {
    const std::pair<ERewardType, const char*> rows[] = {
        {ERewardType::Coins, "coins"},   {ERewardType::Chest, "chest"},     {ERewardType::Archer, "archer"},
        {ERewardType::Magic, "magic"},   {ERewardType::Gems, "gems"},       {ERewardType::Skipits, "skipits"},
        {ERewardType::Hero, "hero"},     {ERewardType::ArenaItem, "arenaitem"}};
    for (const auto& [type, name] : rows) EXPECT_EQ(Lobby_AnalyticsManager::RewardTypeName(type), name);
}

TEST_F(LobbyAnalyticsTest, ABattlePassTakeCarriesTheLaneTheSeasonPlayedAndTheContext) {
    auto& pass = controller->Data().battlePassRoadData;
    // The two season numbers differ on purpose of the check: with isRandomSeason set, the report
    // must carry the drawn season 1 and not the player's 3.
    pass.playerSeason = 3;
    pass.randomSeason = 1;
    pass.isRandomSeason = true;  // the seasons ran out: a drawn one is played
    ProgressionReward reward;
    reward.rewardType = ERewardType::ArenaItem;
    reward.scores = 60;
    controller->ReportBattlePass(reward, 2, true);
    EXPECT_EQ(Param<std::string>("claim_battlepass", "lobby_reward_type"), "arenaitem");
    EXPECT_EQ(Param<bool>("claim_battlepass", "is_pass_reward"), true);
    // Whole numbers are read as 64-bit; asking for int would not match the stored type.
    EXPECT_EQ(Param<std::int64_t>("claim_battlepass", "season"), 1);
    EXPECT_EQ(Param<std::int64_t>("claim_battlepass", "level_number"), 7);
    EXPECT_EQ(Param<std::int64_t>("claim_battlepass", "level_coinsCount"), 300);
    // The boss hook is empty here, and an empty hook counts as no boss fight.
    EXPECT_EQ(Param<std::string>("claim_battlepass", "level_type"), "normal");
}

TEST_F(LobbyAnalyticsTest, AReportDuringTheBossFightSaysBoss) {
    // Set after the controller's Init, so the answer has to be asked for when the report is made.
    Lobby::LobbyLinks::Get().bossFightPresent = [] { return true; };
    ProgressionReward reward;
    controller->ReportGloryRoad(reward, 0);
    EXPECT_EQ(Param<std::string>("claim_gloryroad", "level_type"), "boss");
}

TEST_F(LobbyAnalyticsTest, TheIncomeChestsTakeHasTheCoinAndGemBalancesInTheirSlots) {
    // The taken amounts, 40 and 3, stay apart from the balances: the report reads 300 and 12 from
    // the saves and adds nothing to them.
    controller->ReportGrabChest(40, 3);
    EXPECT_EQ(Param<std::int64_t>("claim_lobby_chest", "grabbed_coins"), 40);
    EXPECT_EQ(Param<std::int64_t>("claim_lobby_chest", "grabbed_gems"), 3);
    EXPECT_EQ(Param<std::int64_t>("claim_lobby_chest", "level_coinsCount"), 300);
    EXPECT_EQ(Param<std::int64_t>("claim_lobby_chest", "level_gemsCount"), 12);
}

}  // namespace
