// The lobby record's timed chests and battle-pass points, and its storage.
#include <memory>

#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using Lobby::Lobby_ChestSO;
using Lobby::Lobby_DataController;
using Lobby::Lobby_LobbyDataSO;
using Chest = Lobby::ProgressionReward::EChestType;

// Runs the lobby record through the root asset's save store: Controller() adds an owner to the
// world, Init binds it to the store and this configuration, tests change the record through
// Data(), and Save() writes it out. Two chest opening times are configured, one hour and one day,
// and no seasons, so battle-pass points start at 0 here.
class LobbyDataTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        saves = Template::Scriptable::GameDataObject::GetData()->main.saves;
        Lobby_LobbyDataSO::ChestOpeningData first, last;
        first.timeSpan.hours = 1;
        last.timeSpan.day = 1;
        lobbyData.timeChestsTimings = {first, last};
    }
    Lobby_DataController& Controller() {
        auto* c = world().CreateObject("Lobby").AddComponent<Lobby_DataController>();
        c->Init(saves.get(), &lobbyData, nullptr);
        return *c;
    }
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;
    Lobby_LobbyDataSO lobbyData;
};

TEST_F(LobbyDataTest, OneWaitingChestPerTypeAndTimingsByTheRunningCount) {
    Lobby_DataController& c = Controller();
    auto& inventory = c.Data().inventoryData;
    EXPECT_TRUE(inventory.AddChest({1, Chest::Silver, "Silver"}, lobbyData));
    // A second Silver chest is refused while the first waits, even with another id, and the
    // refusal leaves the running count at 1.
    EXPECT_FALSE(inventory.AddChest({2, Chest::Silver, "Silver"}, lobbyData));
    EXPECT_EQ(inventory.chestCounter, 1);
    EXPECT_TRUE(inventory.AddChest({3, Chest::Gold, "Gold"}, lobbyData));
    EXPECT_TRUE(inventory.AddChest({4, Chest::Wood, "Wood"}, lobbyData));
    ASSERT_EQ(inventory.chestsTime.size(), 3u);
    // Wood is the third accepted chest and carries 2, the count before it was added.
    EXPECT_EQ(inventory.chestsTime[2].chestCounter, 2);
    // An index outside the two timings is clamped: 5 gives the last entry, one day, and -1 the
    // first, one hour.
    EXPECT_EQ(lobbyData.GetTimingChestTime(5).timeSpan.day, 1);
    EXPECT_EQ(lobbyData.GetTimingChestTime(-1).timeSpan.hours, 1);
}

TEST_F(LobbyDataTest, RecordSurvivesASaveAndANewOwner) {
    Lobby_DataController& c = Controller();
    EXPECT_TRUE(c.IsFirstLobbyGenerated());
    int changes = 0;
    c.Data().battlePassRoadData.OnChangeBattlePassData.Add([&] { ++changes; });
    c.Data().battlePassRoadData.AddScores(3);
    (void)c.Data().inventoryData.AddChest({9, Chest::Bronze, "Bronze"}, lobbyData);
    c.Save();
    EXPECT_EQ(changes, 1);

    // A new world reads the stored record again.
    Lobby_DataController::DropRecords();
    // The drop above matters: owners share one record in memory, so without it this owner would
    // see the old object and the checks would say nothing about the stored text.
    Lobby_DataController& again = Controller();
    EXPECT_FALSE(again.IsFirstLobbyGenerated());
    EXPECT_EQ(again.Data().battlePassRoadData.scores, 3);
    ASSERT_EQ(again.Data().inventoryData.chestsTime.size(), 1u);
    EXPECT_EQ(again.Data().inventoryData.chestsTime[0].chestID, 9);
}

}  // namespace
