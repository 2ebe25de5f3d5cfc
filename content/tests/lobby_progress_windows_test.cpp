// The lobby's chest and track windows as the lobby builds them: set up once
// the record is loaded, a chest a level end won flies into the next lobby
// and lights its button's badge, the button opens the window, an ad opens
// the chest, the reveal's tap shows it and the slot is empty after; the hub
// opens each window and hears the last close; the listeners stay flat over
// lobby rebuilds.
#include <gtest/gtest.h>

#include <memory>

#include "content/game_content.h"
#include "content/scenes/lobby_progress_windows.h"
#include "content/tests/lobby_content_fixture.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/ad_calls.h"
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
#include "lobby/ui/get_time_chest_animate_window.h"
#include "lobby/ui/lobby_progress_windows.h"
#include "framework/level_end/ui_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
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

// An ad service whose rewarded ads always pay; it counts the ads shown and the ad buttons' live hooks.
class CountingAds final : public Template::AdCalls {
public:
    int live = 0, shown = 0;
    void ShowInterAndInvokeCallback(const std::string&, Action callback) override { callback(); }
    void ShowRewardedAndInvokeCallbacks(const std::string&, Action reward, Action hidden) override {
        ++shown;
        reward();
        hidden();
    }
    [[nodiscard]] bool RewardedIsReady() const override { return true; }
    void ResetExtraActions() override {}
    [[nodiscard]] bool IsUILocked() const override { return false; }
    Hooks AddRewardedHooks(platform::Component&, Action) override { return Add(); }
    Hooks AddRewardedHooks(platform::Component&, Action, Action) override { return Add(); }
    void RemoveRewardedHooks(Hooks ids) override {
        if (ids.first) --live;
    }

private:
    Hooks Add() {
        ++live;
        return {++next_, 0};
    }
    std::uint64_t next_ = 0;
};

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

TEST_F(LobbyProgressWindowsTest, ALevelEndWinsAChestWhosePopUpFliesIntoTheLobbyAndAnAdOpensIt) {
    // A level its region gives the wood chest after, with the level's screens and the won chest's pop-up.
    auto& region = const_cast<Keldrath_Game::Scriptable::LevelsRegionsData::Region&>(
        root->main.levelsData->GetRegionData());
    region.additionalChests = {{"ChestLevel", "Wood"}};
    Template::Managers::UIManager* screens = nullptr;
    world().scenes().Register("ChestLevel", [&](platform::Scene& scene) {
        screens = scene.CreateObject("Screens").AddComponent<Template::Managers::UIManager>();
        screens->getTimingChestAnimateWindow =
            scene.CreateObject("TimeChestWindow").AddComponent<UI::GetTimeChestAnimateWindow>();
    });
    world().scenes().LoadScene("ChestLevel", platform::LoadSceneMode::Additive);
    ASSERT_NE(screens, nullptr);
    screens->GetTimeChest();
    ASSERT_TRUE(screens->timeChest);
    EXPECT_NE(root->main.saves->GetString(Prefs::LobbyData).find("\"chestType\":0"), std::string::npos) << "saved at once";
    Template::Managers::UIManager::Links.showTimeChest(*screens);
    EXPECT_TRUE(UI::GetTimeChestAnimateWindow::IsAnimated());
    screens->GetTimeChest();
    EXPECT_FALSE(screens->timeChest) << "one waiting chest of a type";

    // The next lobby, with the ads up: the pop-up flies into the chests button and goes.
    CountingAds ads;
    Template::AdCalls::Install(ads, world().CreateObject("Ads"));
    Lobby::Lobby_ProgressWindows& windows = BuildLobby();
    ASSERT_TRUE(windows.IsInited());
    ASSERT_TRUE(Lobby::Lobby_ChestOpener::Instance);
    Run(UI::GetTimeChestAnimateWindow::kMarkerWait + 0.5f);
    EXPECT_FALSE(UI::GetTimeChestAnimateWindow::IsAnimated());
    EXPECT_EQ(world().Find("TimeChestWindow"), nullptr);
    platform::GameObject* badge = windows.timeChestsBadge->indicator.get();
    EXPECT_TRUE(badge->activeSelf());  // new
    windows.timeChestsBadge->gameObject().GetComponent<platform::Button>()->Press();
    Run(0.5f);
    ASSERT_TRUE(windows.timeChests->gameObject().activeSelf());
    EXPECT_FALSE(badge->activeSelf());  // seen

    // Opened by a watched ad: granted and gone from the inventory at once, shown at the tap.
    Lobby::Lobby_TimeChestItem* slot = windows.timeChests->items.front().get();
    ASSERT_EQ(slot->CurrentState(), Lobby::Lobby_TimeChestItem::State::Waiting);
    const int coins = root->main.saves->GetInt(Prefs::Points);
    slot->rewardedButton.button->Press();
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(slot->CurrentState(), Lobby::Lobby_TimeChestItem::State::Empty);
    EXPECT_GT(root->main.saves->GetInt(Prefs::Points), coins);
    EXPECT_EQ(root->main.saves->GetString(Prefs::LobbyData).find("\"chestType\":0"), std::string::npos);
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
    Template::AdCalls::Uninstall(ads);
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
    // The income-chest quest's go-to closes the battle pass first.
    int incomeChest = 0;
    hub.OnOpenIncomeChest.Add([&] { ++incomeChest; });
    hub.OpenBattlePassWindow();
    Run(0.5f);
    hub.OpenIncomeChest();
    EXPECT_EQ(incomeChest, 1);
    Run(0.5f);
    EXPECT_FALSE(windows.battlePass->Window()->isShowed);
}

TEST_F(LobbyProgressWindowsTest, ListenersOnTheTicketsAndTheAdHooksStayFlatOverLobbyRebuilds) {
    auto* tickets = Template::Scriptable::TicketsRewardedData::Of(root.get());
    CountingAds ads;
    Template::AdCalls::Install(ads, world().CreateObject("Ads"));
    std::size_t first = 0;
    int hooks = 0;
    for (int i = 0; i < 5; ++i) {
        Lobby::Lobby_ProgressWindows& windows = BuildLobby();
        // The slots wake, and take their listeners, when their window first shows.
        (void)windows.timeChests->Show();
        Run(0.5f);
        if (i == 0) {
            first = tickets->UpdateTickets.Count();
            hooks = ads.live;
            EXPECT_GT(hooks, 0);
        }
        EXPECT_EQ(tickets->UpdateTickets.Count(), first) << i;
        EXPECT_EQ(ads.live, hooks) << i;
        platform::Destroy(&windows.hub->gameObject());
        platform::Destroy(&Lobby::Lobby_Manager::Instance->gameObject());
        world().Step(1.0f / 60);
    }
    Template::AdCalls::Uninstall(ads);
}

}  // namespace
