// The lobby's chest and track windows as the lobby builds them: set up once
// the record is loaded, a won chest lights its button's badge, the button
// opens the window, a ticket opens the chest, the reveal's tap shows it and
// the slot is empty after; the listeners stay flat over lobby rebuilds.
#include <gtest/gtest.h>

#include <memory>

#include "content/game_content.h"
#include "content/scenes/lobby_progress_windows.h"
#include "content/tests/lobby_content_fixture.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/chest/lobby_time_chest_item.h"
#include "lobby/chest/lobby_ui_time_chests_window.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "framework/popups/window_animations.h"
#include "lobby/tracks/lobby_ui_battle_pass_window.h"
#include "lobby/tracks/lobby_ui_glory_road_window.h"
#include "lobby/ui/lobby_progress_windows.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace {

using Template::Managers::GameManager;

class LobbyProgressWindowsTest : public content_testing::LobbyContentTest {
protected:
    void SetUp() override {
        LobbyContentTest::SetUp();
        (void)root->main.saves->SetPref(Prefs::CompletedLevels, 16);
    }
    // A lobby as its scene builds it: the root with its record, the hub, the windows.
    Lobby::Lobby_ProgressWindows& BuildLobby() {
        platform::GameObject& lobby = world().CreateObject("Lobby");
        auto* manager = lobby.AddComponent<Lobby::Lobby_Manager>();
        manager->dataController = lobby.AddComponent<Lobby::Lobby_DataController>();
        manager->dataController->Init(root->main.saves.get(), lobbyData.get(), nullptr);
        platform::Canvas& canvas = platform::ui::CreateCanvas("LobbyCanvas");
        auto* hub = canvas.gameObject().AddComponent<Lobby::Lobby_UIManager>();
        manager->lobbyUIManager = hub;
        platform::RectTransform& main = platform::ui::CreateRect("MainScreen", canvas.rectTransform(), {}, {1080, 1920});
        Lobby::Lobby_ProgressWindows& windows = content::AddProgressWindows(canvas.rectTransform(), main, *hub);
        Run(0.2f);
        return windows;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) world().Step(1.0f / 60);
    }
};

TEST_F(LobbyProgressWindowsTest, AWonChestLightsTheBadgeOpensByTicketAndLeavesAnEmptySlot) {
    Lobby::Lobby_ProgressWindows& windows = BuildLobby();
    ASSERT_TRUE(windows.IsInited());
    ASSERT_TRUE(Lobby::Lobby_ChestOpener::Instance);
    platform::GameObject* badge = windows.timeChestsBadge->indicator.get();
    EXPECT_FALSE(badge->activeSelf());
    Lobby::Lobby_DataController& controller = *windows.timeChests->dataController;
    ASSERT_TRUE(controller.Data().inventoryData.AddChest(*lobbyData->allChests.front(), *lobbyData));
    controller.ChangeData();
    EXPECT_TRUE(badge->activeSelf());
    windows.timeChestsBadge->gameObject().GetComponent<platform::Button>()->Press();
    Run(0.5f);
    ASSERT_TRUE(windows.timeChests->gameObject().activeSelf());
    EXPECT_FALSE(badge->activeSelf());  // seen
    Template::Scriptable::TicketsRewardedData::Of(root.get())->AddTickets(1);
    Lobby::Lobby_TimeChestItem* slot = windows.timeChests->items.front().get();
    ASSERT_EQ(slot->CurrentState(), Lobby::Lobby_TimeChestItem::State::Waiting);
    slot->OpenFullChest();
    EXPECT_EQ(slot->CurrentState(), Lobby::Lobby_TimeChestItem::State::Empty);
    ASSERT_TRUE(Lobby::Lobby_ChestOpener::Instance->IsWaitingForTap());
    Run(0.6f);
    world().input().PressPointer();
    Run(0.2f);
    world().input().ReleasePointer();
    EXPECT_FALSE(Lobby::Lobby_ChestOpener::Instance->IsWaitingForTap());
    // The reveal took the window's place; once it closes the button opens the window again and nothing holds
    // the input.
    Lobby::Lobby_ChestOpener::Instance->Hide();
    Run(1);
    EXPECT_EQ(Keldrath_Game::WindowAnimations::HeldCount(), 0);
    windows.timeChestsBadge->gameObject().GetComponent<platform::Button>()->Press();
    Run(0.5f);
    EXPECT_TRUE(windows.timeChests->gameObject().activeSelf());
    EXPECT_TRUE(windows.timeChests->Window()->isShowed);
}

TEST_F(LobbyProgressWindowsTest, EachButtonOpensItsWindowThroughTheHubWhichHearsTheLastOneClose) {
    Lobby::Lobby_ProgressWindows& windows = BuildLobby();
    Lobby::Lobby_UIManager& hub = *windows.hub;
    hub.Init(*windows.timeChests->dataController, root, nullptr);
    int opened = 0, allClosed = 0;
    hub.OnOpenAnyWindow.Add([&] { ++opened; });
    hub.OnAllWindowsClosed.Add([&] { ++allClosed; });
    struct Row {
        const char* button;
        Lobby::Lobby_UIWindow* window;
    };
    const Row rows[] = {{"TimeChestsButton", windows.timeChests.get()},
                        {"BattlePassButton", windows.battlePass.get()},
                        {"GloryRoadButton", windows.gloryRoad.get()}};
    for (const Row& row : rows) {
        platform::GameObject* button = world().Find(row.button);
        ASSERT_NE(button, nullptr) << row.button;
        button->GetComponent<platform::Button>()->Press();
        Run(0.5f);
        EXPECT_TRUE(row.window->Window()->isShowed) << row.button;
    }
    EXPECT_EQ(opened, 3);
    // The hub hears each one close; only the last leaves none open.
    for (const Row& row : rows) {
        row.window->Hide();
        Run(0.5f);
    }
    EXPECT_EQ(allClosed, 1);
}

TEST_F(LobbyProgressWindowsTest, ListenersOnTheTicketsStayFlatOverLobbyRebuilds) {
    auto* tickets = Template::Scriptable::TicketsRewardedData::Of(root.get());
    std::size_t first = 0;
    for (int i = 0; i < 5; ++i) {
        Lobby::Lobby_ProgressWindows& windows = BuildLobby();
        if (i == 0) first = tickets->UpdateTickets.Count();
        EXPECT_EQ(tickets->UpdateTickets.Count(), first) << i;
        platform::Destroy(&windows.hub->gameObject());
        platform::Destroy(&Lobby::Lobby_Manager::Instance->gameObject());
        world().Step(1.0f / 60);
    }
}

}  // namespace
