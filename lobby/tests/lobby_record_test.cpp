// The lobby record: one shared record per save store, its season set-up,
// timed chests, badge checks and grants, and damaged stored texts.
#include <memory>
#include <string>

#include "battle/merge/save_load.h"
#include "framework/config/arena_item_object.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"

namespace {

using Lobby::Lobby_ChestSO;
using Lobby::Lobby_DataController;
using Lobby::Lobby_LobbyDataSO;
using Lobby::ProgressionReward;
using Chest = ProgressionReward::EChestType;
using Kind = ProgressionReward::ERewardType;
using LobbyData = Lobby_DataController::LobbyData;

// Checks the record that the lobby's owners share over one save store. Controller() makes a
// further owner on the same store, Data() gives the live shared record, and Stored() parses the
// saved text, so a test can tell a change in memory from one that was written. SetUp builds the
// configuration the numbers below rest on: seasons 1 and 3, steps at 20, 60 and 120 points, and a
// season of 14 days. Writing the record's key from elsewhere or calling DropRecords() makes the
// next owner read the store again.
class LobbyRecordTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
        saves = root->main.saves;
        Lobby_LobbyDataSO::ChestOpeningData first, last;
        first.timeSpan.hours = 1;
        last.timeSpan.day = 1;
        lobbyData.timeChestsTimings = {first, last};
        // The season numbers leave a gap, so that the newest season, 3, cannot be mistaken for the
        // number of seasons, 2.
        for (int number : {1, 3}) {
            Lobby_LobbyDataSO::Season s;
            s.season = number;
            for (int threshold : {20, 60, 120}) {
                ProgressionReward step;
                step.scores = threshold;
                s.normal.push_back(step);
            }
            lobbyData.seasons.push_back(s);
        }
        lobbyData.seasonLength.day = 14;
        Template::Scriptable::MultipliersDataObject::Multiplier row;
        row.levelRange = {0, 100};
        lobbyData.multipliers.battlePassMultipliers = {row, row};
    }
    Lobby_DataController& Controller() {
        auto* c = world().CreateObject("Lobby").AddComponent<Lobby_DataController>();
        c->Init(saves.get(), &lobbyData, nullptr);
        return *c;
    }
    LobbyData Stored() {
        LobbyData data;
        EXPECT_TRUE(platform::FromJson(saves->GetString(Prefs::LobbyData), data));
        return data;
    }
    platform::DateTime Now() { return world().clock().UtcNow(); }
    void SetCompleted(int n) { (void)saves->SetPref(Prefs::CompletedLevels, n); }

    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;
    Lobby_LobbyDataSO lobbyData;
};

TEST_F(LobbyRecordTest, AFirstRunMakesTheRecordAndPutsItIntoTheNewestSeason) {
    Lobby_DataController& c = Controller();
    EXPECT_TRUE(c.IsFirstLobbyGenerated());
    const auto& pass = Stored().battlePassRoadData;
    EXPECT_EQ(pass.playerSeason, 3);
    EXPECT_EQ(pass.seasonsCounter, 3);
    EXPECT_EQ(pass.levelMultiplyRowID, 0);
    // The first season starts with 20 points; a set-up with isFirstSeasonComplete set starts from
    // 0, as the next test checks.
    EXPECT_EQ(pass.scores, 20);
    EXPECT_FALSE(pass.nextSeasonTime.empty());
    const std::string text = saves->GetString(Prefs::LobbyData);
    EXPECT_LT(text.find("inventoryData"), text.find("gloryToRoadData"));
    EXPECT_LT(text.find("battlePassRoadData"), text.find("lastCoinsTimeStamp"));
    // Change events live in memory only; no name beginning with OnChange may reach the stored
    // text.
    EXPECT_EQ(text.find("OnChange"), std::string::npos);
}

TEST_F(LobbyRecordTest, SeasonSetUpByTheStateOfTheRecord) {
    struct Case {
        const char* name;
        int playerSeason;
        int rowID;
        double endInHours;  // 0: no end text; NaN-like -1000: unreadable
        bool changes;
        bool random;
    };
    // Player season 1 is behind the newest, 3, so the season changes in spite of the 48 hours
    // left. On season 3 the end decides: a passed or unreadable one gives a random season, since
    // no newer one exists. A row of -1 or a missing end counts as never set up and gives a set-up
    // without the random mark.
    const Case cases[] = {
        {"newer season", 1, 0, 48, true, false},
        {"time left", 3, 0, 48, false, false},
        {"ran out", 3, 0, -1, true, true},
        {"unreadable end", 3, 0, -1000, true, true},
        {"never set up", 3, -1, 48, true, false},
        {"no end text", 3, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        LobbyData::BattlePassRoadData pass;
        pass.playerSeason = c.playerSeason;
        pass.levelMultiplyRowID = c.rowID;
        pass.isFirstSeasonComplete = true;
        // 77 points and one taken step are what a change has to wipe and an unchanged season has
        // to keep.
        pass.scores = 77;
        pass.takedItems = {{20, true, false}};
        if (c.endInHours == -1000) pass.nextSeasonTime = "not a date";
        else if (c.endInHours != 0) pass.nextSeasonTime = Now().AddHours(c.endInHours).ToString("G");
        const int counter = pass.seasonsCounter;
        // The return value tells whether the season was set up anew; only then do the points, the
        // taken steps and the counter move.
        EXPECT_EQ(pass.SetSeason(3, lobbyData, 4), c.changes) << c.name;
        EXPECT_EQ(pass.isRandomSeason, c.random) << c.name;
        EXPECT_EQ(pass.scores, c.changes ? 0 : 77) << c.name;
        EXPECT_EQ(pass.takedItems.empty(), c.changes) << c.name;
        EXPECT_EQ(pass.seasonsCounter, counter + (c.changes ? 1 : 0)) << c.name;
        if (c.changes) {
            platform::DateTime end;
            ASSERT_TRUE(platform::DateTime::TryParse(pass.nextSeasonTime, end)) << c.name;
            // The new end lies 14 days ahead; the bound of 13 days leaves room for the text form,
            // which holds whole seconds, and for the time the test takes.
            EXPECT_GT(end, Now().AddHours(24 * 13));
        }
    }
}

// A row of -1 marks a season as never set up. If an empty table left it at -1, each later call
// would set the season up again and wipe the points, so row 0 is set although the table has no
// rows.
TEST_F(LobbyRecordTest, AnEmptyMultipliersTableStillFixesTheSeasonRow) {
    lobbyData.multipliers.battlePassMultipliers.clear();
    LobbyData::BattlePassRoadData pass;
    ASSERT_TRUE(pass.SetSeason(3, lobbyData, 4));
    EXPECT_EQ(pass.levelMultiplyRowID, 0);
    // The next set-up no longer takes the season for one never set up.
    EXPECT_FALSE(pass.SetSeason(3, lobbyData, 4));
}

TEST_F(LobbyRecordTest, TimedChestsOnePerTypeAndTheirBadges) {
    Lobby_DataController& c = Controller();
    auto& inventory = c.Data().inventoryData;
    EXPECT_FALSE(inventory.HasChests(false));
    EXPECT_TRUE(inventory.AddChest({1, Chest::Silver, "Silver"}, lobbyData));
    EXPECT_FALSE(inventory.AddChest({2, Chest::Silver, "Silver"}, lobbyData));
    EXPECT_TRUE(inventory.AddChest({3, Chest::Gold, "Gold"}, lobbyData));
    EXPECT_EQ(inventory.chestCounter, 2);
    // HasChests(false) asks for chests not yet shown, HasChests(true) for chests whose end time
    // has passed. Both chests are new and still have their opening time to run, so only the first
    // question gets a yes.
    EXPECT_TRUE(inventory.HasChests(false));
    EXPECT_FALSE(inventory.HasChests(true));
    for (auto& chest : inventory.chestsTime) chest.ShowSelf();
    EXPECT_FALSE(inventory.HasChests(false));
    // The end moves an hour into the past, so the chest is ready although it has been shown
    // already.
    inventory.chestsTime[0].SetNewEndTime(Now().AddHours(-1).ToString("G"));
    EXPECT_TRUE(inventory.HasChests(true));
    // An end time that cannot be read counts as not ready.
    inventory.chestsTime[0].SetNewEndTime("garbage");
    EXPECT_FALSE(inventory.HasChests(true));
    // The argument refers to an element of the list being changed, so it must not be used after
    // the removal; chest 3 moves to index 0.
    inventory.RemoveChest(inventory.chestsTime[0]);
    ASSERT_EQ(inventory.chestsTime.size(), 1u);
    EXPECT_EQ(inventory.chestsTime[0].chestID, 3);
}

TEST_F(LobbyRecordTest, TheBattlePassBadgeLooksAtEveryReachedFreeStepTheLastToo) {
    Lobby_DataController& c = Controller();
    auto& pass = c.Data().battlePassRoadData;
    struct Case {
        int completed, points;
        std::vector<int> taken;
        bool badge;
    };
    // With 7 completed levels even 500 points give no badge; at 8 the points decide. 19 points
    // reach no step and 20 reach the first. At 60 with step 20 taken, step 60 is still open; at
    // 500 with 20 and 60 taken, the last step, 120, keeps the badge on until it is taken too.
    const Case cases[] = {
        {7, 500, {}, false}, {8, 19, {}, false}, {8, 20, {}, true},
        {8, 60, {20}, true}, {8, 500, {20, 60}, true}, {8, 500, {20, 60, 120}, false},
    };
    for (const Case& k : cases) {
        SetCompleted(k.completed);
        pass.scores = k.points;
        pass.takedItems.clear();
        for (int t : k.taken) pass.TakePass(t, false);
        EXPECT_EQ(c.IsCanGetRewardHBattlePass(lobbyData), k.badge) << k.completed << " " << k.points;
    }
    // The pass reward and the free reward of a step are marked apart: taking the free one of 120
    // leaves the pass mark in place.
    pass.TakePass(120, true);
    pass.TakePass(120, false);
    EXPECT_TRUE(pass.IsTakedPass(120));
    EXPECT_TRUE(pass.IsTakedNormal(120));
}

TEST_F(LobbyRecordTest, EveryOwnerOnOneStoreKeepsTheOthersWrites) {
    Lobby_DataController& lobby = Controller();
    Lobby_DataController& screens = Controller();
    Lobby_DataController& quests = Controller();
    ProgressionReward step;
    step.scores = 50;
    lobby.Data().gloryToRoadData.AddItem(step);
    // The three owners write in turn. With a copy each, the last Save would put back a record
    // without the glory step and the chest.
    lobby.Save();
    (void)screens.Data().inventoryData.AddChest({9, Chest::Bronze, "Bronze"}, lobbyData);
    screens.Save();
    quests.Data().battlePassRoadData.AddScores(5);
    quests.Save();
    const LobbyData stored = Stored();
    EXPECT_EQ(stored.gloryToRoadData.takedItems, std::vector<int>{50});
    EXPECT_EQ(stored.inventoryData.chestsTime.size(), 1u);
    // 20 points from the first season and the 5 added here.
    EXPECT_EQ(stored.battlePassRoadData.scores, 25);
    // One change event for all of them.
    int changes = 0;
    // The listener is added through one owner and the change is raised through another.
    lobby.OnLobbyDataChanged().Add([&] { ++changes; });
    quests.ChangeData();
    EXPECT_EQ(changes, 1);
}

TEST_F(LobbyRecordTest, TheQuestChannelHasOneHookWhateverTheNumberOfOwners) {
    platform::GameObject& o = world().CreateObject("Quests");
    auto* channel = o.AddComponent<QuestsSystem::QuestEventsService>();
    QuestsSystem::QuestEventsService::Instance = channel;
    Lobby_DataController& first = Controller();
    for (int i = 0; i < 4; ++i) (void)Controller();
    // Five owners exist by now. A hook for each would turn one merge into five change events
    // instead of the one expected below.
    EXPECT_EQ(channel->OnLobbyQuestChanged.Count(), 1u);
    int changes = 0;
    first.OnLobbyDataChanged().Add([&] { ++changes; });
    channel->MergeUnit();
    EXPECT_EQ(changes, 1);
}

TEST_F(LobbyRecordTest, AnotherWriterOfTheKeyDropsTheSharedRecord) {
    Lobby_DataController& c = Controller();
    // These points are changed in memory and not saved. The write to the key below does not go
    // through the controller and wins over them: the shared record is dropped, and c is not used
    // again.
    c.Data().battlePassRoadData.scores = 999;
    (void)saves->SetPref(Prefs::LobbyData, PrefValue(std::string()));
    Lobby_DataController& fresh = Controller();
    EXPECT_TRUE(fresh.IsFirstLobbyGenerated());
    // 20 are the starting points of a new record, not the 999 held in memory before.
    EXPECT_EQ(fresh.Data().battlePassRoadData.scores, 20);
}

TEST_F(LobbyRecordTest, DamagedStoredTextsReadAsANewRecordOrKeepDefaults) {
    struct Case {
        const char* text;
        bool fresh;
        int chestCounter;
    };
    // Texts that are no JSON object give a new record. Inside an object the damage stays with the
    // field: a word for chestCounter and a number for chestsTime leave 0 and an empty list, and
    // the record still counts as an existing one.
    const Case cases[] = {
        {"[1, 2, 3]", true, 0},
        {"not json at all", true, 0},
        {R"({"inventoryData": {"chestCounter": "three", "chestsTime": 5}})", false, 0},
        {R"({"inventoryData": {"chestCounter": 4}})", false, 4},
    };
    for (const Case& k : cases) {
        // The record of the previous case goes first, so that the new owner reads this case's
        // text.
        Lobby_DataController::DropRecords();
        (void)saves->SetPref(Prefs::LobbyData, PrefValue(std::string(k.text)));
        Lobby_DataController& c = Controller();
        EXPECT_EQ(c.IsFirstLobbyGenerated(), k.fresh) << k.text;
        EXPECT_EQ(c.Data().inventoryData.chestCounter, k.chestCounter) << k.text;
        EXPECT_TRUE(c.Data().inventoryData.chestsTime.empty()) << k.text;
    }
}

TEST_F(LobbyRecordTest, GrantsByKindAndCount) {
    Lobby_DataController& c = Controller();
    const int coins = saves->GetInt(Prefs::Points);
    const int gems = saves->GetInt(Prefs::Gems);
    ProgressionReward threeGems;
    threeGems.rewardType = Kind::Gems;
    threeGems.gemsCount = 4;
    threeGems.count = 3;
    // The amount is gemsCount times count: 4 x 3 = 12.
    c.TakeReward(threeGems, false);
    EXPECT_EQ(saves->GetInt(Prefs::Gems), gems + 12);
    auto chest = std::make_shared<Lobby_ChestSO>(Lobby_ChestSO{1, Chest::Wood, "W"});
    ProgressionReward card;
    card.coinsCount = 10;
    card.count = 7;  // a card's own count is not used
    ProgressionReward inner(std::make_shared<Lobby_ChestSO>(Lobby_ChestSO{2, Chest::Wood, "I"}));
    chest->cards = {card, inner};
    ProgressionReward twice(chest);
    twice.count = 2;
    // The chest's count multiplies its contents: the card's 10 coins are paid twice, 20 in all,
    // where using the card's own 7 as well would give 140. The chest inside adds no coins.
    c.AddChestReward(twice);
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 20);
    // A chest granted by itself pays nothing.
    c.TakeReward(ProgressionReward(chest), false);
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 20);
}

TEST_F(LobbyRecordTest, AnArcherWithoutABoardWaitsInTheStoredBoardsStorage) {
    Lobby_DataController& c = Controller();
    c.AddUnit(ProgressionReward(4, EUnitNation::Viking));
    c.AddUnit(ProgressionReward(2, EUnitNation::NoNation));
    // Archers given without a board end up in the stored board, so the test reads that text and
    // not the lobby record.
    auto record = Keldrath_Game::SaveLoad::Parse(saves->GetString(Prefs::Saves));
    // The checks below dereference the record and index its storage, so a null or a short list has
    // to stop the test.
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->storage->size(), 2u);
    EXPECT_EQ((*record->storage)[0]->level, 4);
    EXPECT_EQ((*record->storage)[0]->nation, EUnitNation::Viking);
}

TEST_F(LobbyRecordTest, AnArenaItemWithoutTheArenaIsLoggedNotLost) {
    Lobby_DataController& c = Controller();
    ProgressionReward item;
    item.rewardType = Kind::ArenaItem;
    auto asset = std::make_shared<Arena::ArenaItemObject>();
    asset->guid = "bow-1";
    item.arenaItem = asset;
    // Nothing takes the item here, so the call returns false, and the log entry with the item's
    // guid is what remains to trace it.
    EXPECT_FALSE(c.OpenEquipment(item));
    bool logged = false;
    // One entry naming the guid is enough, wherever it stands in the log.
    for (const auto& e : world().log().Entries()) logged |= e.message.find("bow-1") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
