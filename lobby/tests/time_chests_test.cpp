// The timed chests: the window's slots, their skip and ad opening, the poll,
// the button's badge and the won chest's pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_content.h"
#include "content/scenes/chest_opening_scene.h"
#include "content/scenes/time_chests_window.h"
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
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/io/clock.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using Lobby::Lobby_TimeChestItem;
using State = Lobby_TimeChestItem::State;
using EChestType = Lobby::ProgressionReward::EChestType;
using PriceType = Lobby::Lobby_LobbyDataSO::ChestOpeningData::PriceType;
using Template::Managers::GameManager;

// An ad service that is ready or not and, once shown, pays or is closed early.
class FakeAds final : public Template::AdCalls {
public:
    bool ready = true;
    bool pays = true;
    // Counts rewarded ads only; an inter runs its callback uncounted. The notices are the calls of
    // InvokeOnRewardedHidden, not of the hidden callback given with an ad.
    int shown = 0, hiddenNotices = 0;
    void ShowInterAndInvokeCallback(const std::string&, Action callback) override { callback(); }
    // Both callbacks run inside the call, the reward first, so a test can check the result of a
    // press without stepping a frame. The hidden one comes whether the ad paid or not.
    void ShowRewardedAndInvokeCallbacks(const std::string&, Action reward, Action hidden) override {
        ++shown;
        if (pays) reward();
        hidden();
    }
    [[nodiscard]] bool RewardedIsReady() const override { return ready; }
    void ResetExtraActions() override {}
    [[nodiscard]] bool IsUILocked() const override { return false; }
    void InvokeOnRewardedHidden() override { ++hiddenNotices; }
};

// Puts the timed chests window over the lobby content with a known price table. SetUp makes the
// window but does not initialise it, so that a test can win chests, set balances or alter the
// inventory before Open() shows them.
class TimeChestsTest : public content_testing::LobbyContentTest {
protected:
    void SetUp() override {
        // The base makes the root and the lobby data that everything below changes or passes on.
        LobbyContentTest::SetUp();
        // Row 0: an hour, 100 coins to skip; row 1 and after: a day, 5 gems.
        Lobby::Lobby_LobbyDataSO::ChestOpeningData first, later;
        first.timeSpan.hours = 1;
        first.skipPrice = 100;
        later.type = PriceType::Gems;
        later.skipGemsPrice = 5;
        later.timeSpan.day = 1;
        // A chest takes its row from the order of winning, not from its type: in the tests wood is
        // won first and gets row 0, bronze second and gets row 1.
        lobbyData->timeChestsTimings = {first, later};
        lobbyData->heroCardInChestChance = 0;
        // Brings in the chest opener that the tests reach through its static Instance; loaded
        // additively, it leaves what is already in the world.
        world().scenes().LoadScene(content::kChestOpeningScene, platform::LoadSceneMode::Additive);
        platform::GameObject& lobby = world().CreateObject("Lobby");
        controller = lobby.AddComponent<Lobby::Lobby_DataController>();
        controller->Init(root->main.saves.get(), lobbyData.get(), nullptr);
        hub = lobby.AddComponent<Lobby::Lobby_UIManager>();
        platform::Canvas& canvas = platform::ui::CreateCanvas("LobbyCanvas");
        window = &content::AddTimeChestsWindow(canvas.rectTransform());
    }
    // Can be called again on the same window, which then shows the balances and chests of that
    // moment. The frame at the end lets what Show started run once.
    void Open() {
        window->Init(*controller, *hub);
        (void)window->Show();
        world().Step(1.0f / 60);
    }
    // The type must be among the configured chests, as the asset is dereferenced unchecked. A
    // refused chest fails the test, but the ASSERT leaves only this helper and the test's next
    // lines still run.
    void Win(EChestType type) { ASSERT_TRUE(controller->Data().inventoryData.AddChest(*Asset(type), *lobbyData)); }
    const Lobby::Lobby_ChestSO* Asset(EChestType type) const {
        for (const auto& c : lobbyData->allChests)
            if (c->chestType == type) return c.get();
        return nullptr;
    }
    // Found by type, so the tests do not depend on the order of the slots. A missing type is
    // reported as a failure and the first slot returned, since a reference has to name something.
    // The slot belongs to the present window: ask again after replacing it.
    Lobby_TimeChestItem& Slot(EChestType type) {
        for (auto& s : window->items)
            if (s->ChestType() == type) return *s;
        ADD_FAILURE();
        return *window->items.front();
    }
    // Has no half-frame margin, so it covers at least the time asked for and may run a frame
    // beyond it.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) world().Step(1.0f / 60);
    }
    // Goes through the root at each call and keeps no pointer of its own.
    Template::Scriptable::AbstractSavesDataObject& saves() { return *root->main.saves; }

    // These three belong to the world and are dead after Restart(), which is why the restart tests
    // make a new controller.
    Lobby::Lobby_DataController* controller = nullptr;
    Lobby::Lobby_UIManager* hub = nullptr;
    Lobby::Lobby_UITimeChestsWindow* window = nullptr;
};

TEST(TimeChestCountdown, ShowsHoursMinutesSecondsWithoutDays) {
    struct Case {
        platform::TimeSpan left;
        const char* shown;
    };
    // A day, 2 h, 3 min and 4 s shows as 02:03:04, the day being dropped and not turned into 26
    // hours. Three seconds past the end shows zeros, not a negative time.
    for (const Case& c : {Case{platform::TimeSpan(1, 2, 3, 4), "02:03:04"}, Case{platform::TimeSpan(0, 7, 5, 9), "07:05:09"},
                          Case{platform::TimeSpan(0, 0, 0, -3), "00:00:00"}, Case{platform::TimeSpan(), "00:00:00"}})
        EXPECT_EQ(Lobby_TimeChestItem::FormatRemaining(c.left), c.shown);
}

TEST_F(TimeChestsTest, SlotsByStateAndTheSkipByCurrencyAndBalance) {
    Win(EChestType::Wood);    // row 0: 100 coins
    Win(EChestType::Bronze);  // row 1: 5 gems
    struct Case {
        EChestType type;
        Prefs key;
        int balance;
        bool pays;
    };
    // The refused cases come first, because a paid skip leaves its chest ready for good. Each
    // balance is one short of the price and then exactly the price. The other currency is held at
    // 0, so a price checked against the wrong one refuses a skip that should pay.
    for (const Case& c : {Case{EChestType::Wood, Prefs::Points, 99, false}, Case{EChestType::Bronze, Prefs::Gems, 4, false},
                          Case{EChestType::Wood, Prefs::Points, 100, true}, Case{EChestType::Bronze, Prefs::Gems, 5, true}}) {
        (void)saves().SetPref(Prefs::Points, c.key == Prefs::Points ? c.balance : 0);
        (void)saves().SetPref(Prefs::Gems, c.key == Prefs::Gems ? c.balance : 0);
        // The button's state is read from the balance when the window is shown, so the balance has
        // to be set before this.
        Open();
        Lobby_TimeChestItem& slot = Slot(c.type);
        const std::string at = std::to_string(static_cast<int>(c.type)) + " with " + std::to_string(c.balance);
        ASSERT_EQ(slot.CurrentState(), State::Waiting) << at;
        EXPECT_EQ(slot.skipButton->interactable(), c.pays) << at;
        EXPECT_NE(slot.skipButtonText->text().find(c.key == Prefs::Points ? "100<sprite=4>" : "5<sprite=5>"),
                  std::string::npos) << at;
        // Called directly, past the button, so the refusal is tested in the method too. A paid
        // skip ends the whole wait and not one hour of it: bronze has a day to go and is ready
        // after a single call.
        slot.MinusOneHour();
        // The paid cases hold exactly the price, so nothing may be left; a refused skip takes
        // nothing.
        EXPECT_EQ(saves().GetInt(c.key), c.pays ? 0 : c.balance) << at;
        // Gives the slot a moment to redraw itself from the changed chest.
        Run(0.2f);
        EXPECT_EQ(slot.CurrentState(), c.pays ? State::Ready : State::Waiting) << at;
    }
    // A type no level gave is empty and named by its type alone.
    Lobby_TimeChestItem& silver = Slot(EChestType::Silver);
    EXPECT_EQ(silver.CurrentState(), State::Empty);
    EXPECT_EQ(silver.headerText->text(), lobbyData->GetChestData(EChestType::Silver).second);
    EXPECT_FALSE(silver.openChestButton->activeSelf());
}

TEST_F(TimeChestsTest, EveryShowKeepsOneCountdownPerWaitingSlot) {
    Win(EChestType::Wood);
    Open();
    // Taken after the first showing as the measure. A countdown that outlived Hide would add one
    // routine for each round, three by the end.
    const std::size_t once = world().routines().Count();
    for (int i = 0; i < 3; ++i) {
        window->Hide();
        // Lets the window finish hiding before it is shown again.
        Run(1);
        (void)window->Show();
        world().Step(1.0f / 60);
    }
    EXPECT_EQ(world().routines().Count(), once);
}

TEST_F(TimeChestsTest, ATicketOpensTheChestWhichIsGrantedAndRemovedInOneSaveBeforeTheReveal) {
    Win(EChestType::Wood);
    auto* tickets = Template::Scriptable::TicketsRewardedData::Of(root.get());
    tickets->AddTickets(1);
    Open();
    const int coins = saves().GetInt(Prefs::Points);
    // The chest can hold tickets of its own, so the count afterwards is 1 - 1 + these and not
    // simply zero.
    int ticketCards = 0;
    for (const auto& card : Asset(EChestType::Wood)->cards)
        if (card.rewardType == Lobby::ProgressionReward::ERewardType::Skipits) ticketCards += card.skipitsCount;
    // No frame is stepped before the checks: paying, granting, removing the chest and starting the
    // reveal all have to be done when this returns.
    Slot(EChestType::Wood).OpenFullChest();
    // One ticket spent; the chest's own ticket cards granted.
    EXPECT_EQ(tickets->TicketsCount(), ticketCards);
    // Written together: the wood chest's coins and the empty inventory.
    EXPECT_GT(saves().GetInt(Prefs::Points), coins);
    // Chest types are saved as numbers and wood is 0, so the text is gone from the lobby data once
    // the wood chest is.
    EXPECT_EQ(saves().GetString(Prefs::LobbyData).find("\"chestType\":0"), std::string::npos);
    EXPECT_EQ(Slot(EChestType::Wood).CurrentState(), State::Empty);
    ASSERT_TRUE(Lobby::Lobby_ChestOpener::Instance->IsShowing());
    // The reveal still waits for its first tap while the goods are already in the store, so the
    // player loses nothing by leaving here.
    EXPECT_TRUE(Lobby::Lobby_ChestOpener::Instance->IsWaitingForTap());
    // A new chest of the type can be won again.
    Win(EChestType::Wood);
}

TEST_F(TimeChestsTest, TheAdButtonByTicketWatchedAdAdClosedEarlyAndNoAdReady) {
    struct Case {
        const char* name;
        int tickets;
        bool ready, pays;
        bool pressable, opened;
        int shown;
    };
    // A ticket opens the chest with no ad ready and none shown. Without one the button needs a
    // ready ad, and the ad has to pay: closed early it counts as shown but opens nothing.
    const Case cases[] = {
        {"ticket", 1, false, false, true, true, 0},
        {"watched", 0, true, true, true, true, 1},
        {"closed early", 0, true, false, true, false, 1},
        {"no ad ready", 0, false, true, false, false, 0},
    };
    auto* tickets = Template::Scriptable::TicketsRewardedData::Of(root.get());
    int ticketCards = 0;  // what the chest itself holds
    for (const auto& card : Asset(EChestType::Wood)->cards)
        if (card.rewardType == Lobby::ProgressionReward::ERewardType::Skipits) ticketCards += card.skipitsCount;
    for (const Case& c : cases) {
        // Lives for one pass only, so it must be uninstalled before the pass ends or the installed
        // service would point at a dead object.
        FakeAds ads;
        ads.ready = c.ready;
        ads.pays = c.pays;
        platform::GameObject& owner = world().CreateObject("Ads");
        Template::AdCalls::Install(ads, owner);
        // The cases that open nothing leave their chest behind. Clearing the list lets wood be won
        // afresh each time, in row 0 again.
        controller->Data().inventoryData.chestsTime.clear();
        Win(EChestType::Wood);
        // The difference sets the count exactly, also downwards: after a case that opened the
        // chest, the tickets it held are taken off again. It is done before Open() because the
        // button's state depends on it.
        tickets->AddTickets(c.tickets - tickets->TicketsCount());
        // A window of its own each time: the reveal of an opened chest takes the last one's place.
        window = &content::AddTimeChestsWindow(platform::ui::CreateCanvas("LobbyCanvas").rectTransform());
        Open();
        Lobby_TimeChestItem& slot = Slot(EChestType::Wood);
        platform::Button& button = *slot.rewardedButton.button;
        EXPECT_EQ(button.interactable(), c.pressable) << c.name;
        button.Press();
        EXPECT_EQ(ads.shown, c.shown) << c.name;
        EXPECT_EQ(slot.CurrentState(), c.opened ? State::Empty : State::Waiting) << c.name;
        // Both ways of opening end at the same count: 1 - 1 + the chest's tickets with a ticket, 0
        // + the same with an ad.
        EXPECT_EQ(tickets->TicketsCount(), c.opened ? ticketCards : 0) << c.name << ": a ticket pays once";
        // A shown ad, paid or not, tells every ad button it closed; the slot's press was let go.
        EXPECT_EQ(ads.hiddenNotices, c.shown) << c.name;
        // After an ad closed early the button can be pressed for another try; with no ad ready it
        // stays as it was.
        if (!c.opened) EXPECT_EQ(button.interactable(), c.ready) << c.name;
        // The opener is shared by all the cases, so a reveal left showing would run into the next
        // one.
        if (Lobby::Lobby_ChestOpener::Instance->IsShowing()) Lobby::Lobby_ChestOpener::Instance->Hide();
        Template::AdCalls::Uninstall(ads);
        platform::Destroy(&owner);
        platform::Destroy(&window->gameObject());
        Run(1);
    }
}

TEST_F(TimeChestsTest, AnUnreadableEndTimeWaitsUntilASkipWritesAReadableOne) {
    Win(EChestType::Wood);
    // Spoiled before the window opens, so the slot never sees a good end time.
    controller->Data().inventoryData.chestsTime.front().endTime = "not a date";
    int notices = 0;
    controller->OnLobbyDataChanged().Add([&] { ++notices; });
    Open();
    // Opening may raise notices of its own; only those of the waiting time count.
    notices = 0;
    // Long enough for two polls at one a second. Text that cannot be read must not pass for a time
    // gone by, which would make the chest ready and raise a notice each time.
    Run(2.5f);
    EXPECT_EQ(Slot(EChestType::Wood).CurrentState(), State::Waiting);
    EXPECT_EQ(notices, 0);
    (void)saves().SetPref(Prefs::Points, 100);
    // The 100 coins just set are the price of row 0. The skip cannot take time off an unreadable
    // end, so it has to put a new one in its place.
    Slot(EChestType::Wood).MinusOneHour();
    Run(0.2f);
    EXPECT_EQ(Slot(EChestType::Wood).CurrentState(), State::Ready);
}

TEST_F(TimeChestsTest, ThePollRaisesOncePerReadyChestEachSecondAndEndsWithTheWindow) {
    Win(EChestType::Wood);
    Win(EChestType::Bronze);
    // Two days is past both the hour of row 0 and the day of row 1, so both chests are ready.
    world().clock().Advance(2 * 86400.0);
    int notices = 0;
    controller->OnLobbyDataChanged().Add([&] { ++notices; });
    // Init alone starts the poll; the window is never shown here.
    window->Init(*controller, *hub);
    notices = 0;
    // Just over a second holds one poll, and two ready chests make two notices.
    Run(1.01f);
    EXPECT_EQ(notices, 2);
    platform::Destroy(&window->gameObject());
    // The frame lets the destruction take effect, so the three seconds that follow begin without a
    // window.
    world().Step(1.0f / 60);
    notices = 0;
    Run(3);
    EXPECT_EQ(notices, 0);
}

TEST_F(TimeChestsTest, TheBadgeShowsANewOrReadyChest) {
    platform::GameObject& button = world().CreateObject("TimeChestsButton");
    auto* badge = button.AddComponent<Lobby::Lobby_TimeChestsButtonIndicator>();
    badge->indicator = &world().CreateObject("Badge");
    badge->activeIcon = &world().CreateObject("Active");
    badge->disabledIcon = &world().CreateObject("Disabled");
    // The badge's three objects have to be set before this, as it draws itself at once: the next
    // line reads the result without a frame.
    badge->Init(*controller);
    EXPECT_FALSE(badge->indicator->activeSelf());
    Win(EChestType::Wood);
    // Win writes to the inventory directly and tells no one; this raises the change that the badge
    // listens for.
    controller->ChangeData();
    EXPECT_TRUE(badge->indicator->activeSelf());  // new
    EXPECT_FALSE(badge->activeIcon->activeSelf());
    Open();  // seen
    EXPECT_FALSE(badge->indicator->activeSelf());
    // Two hours are past the wood chest's one. Moving the clock raises nothing by itself, hence
    // the change raised after it.
    world().clock().Advance(7200.0);
    controller->ChangeData();
    EXPECT_TRUE(badge->indicator->activeSelf());  // ready
    // A new chest and a ready one both show the badge; the active icon is what sets the ready one
    // apart.
    EXPECT_TRUE(badge->activeIcon->activeSelf());
    EXPECT_FALSE(badge->disabledIcon->activeSelf());
}

TEST_F(TimeChestsTest, TheWonChestsPopUpFliesIntoTheMarkerOrEndsWithoutALobbyAndGoesEitherWay) {
    // The pass without a lobby comes first, when no marker has been made yet.
    for (const bool lobby : {false, true}) {
        (void)saves().SetPref(Prefs::CompletedLevels, 9);
        platform::GameObject& popup = world().CreateObject("TimeChestWindow");
        // This local hides the fixture's window of the same name for the rest of the loop.
        auto* window = popup.AddComponent<UI::GetTimeChestAnimateWindow>();
        // Turns false once the object is destroyed, so it can still be asked after the pop-up has
        // removed itself.
        const platform::Ref<platform::GameObject> ref(&popup);
        window->Init(*Asset(EChestType::Wood), *lobbyData);
        EXPECT_TRUE(UI::GetTimeChestAnimateWindow::IsAnimated());
        platform::GameObject* marker = nullptr;
        if (lobby) {
            Run(1);
            // The marker comes a second late, as it does when the lobby appears after the pop-up,
            // which has to keep looking for it in the meantime.
            marker = &world().CreateObject("ChestMarker");
            marker->AddComponent<Lobby::Lobby_ShowAfterLevelBoss>();
            Run(2.5f);
            EXPECT_TRUE(UI::GetTimeChestAnimateWindow::IsAnimated()) << "flying";
        }
        // Half a second longer than the pop-up waits for a marker. Without one it has given up by
        // then, and with one the flight is over.
        Run(UI::GetTimeChestAnimateWindow::kMarkerWait + 0.5f);
        EXPECT_FALSE(UI::GetTimeChestAnimateWindow::IsAnimated()) << lobby;
        EXPECT_FALSE(ref) << lobby;
        if (marker) {
            // The marker registers itself as a static Instance, which has to be cleared when it
            // goes.
            platform::Destroy(marker);
            world().Step(1.0f / 60);
            EXPECT_FALSE(Lobby::Lobby_ShowAfterLevelBoss::Instance);
        }
    }
}

// Killed once the tap's first write has landed (every later write fails):
// after the restart the chest is paid once and gone.
TEST_F(TimeChestsTest, AKillAfterTheTapsFirstWriteLeavesTheChestPaidOnceAndGone) {
    Win(EChestType::Wood);
    Template::Scriptable::TicketsRewardedData::Of(root.get())->AddTickets(1);
    (void)saves().Save();
    Open();
    // Runs after a write is done, so the first one lands whole and all that follow fail. The files
    // then hold just what the tap's first write put there.
    saves().WhenWritten([this](bool) { world().files().SetFailWrites(true); });
    // Tapped inside a frame, as the game taps: the owners' own saves of the
    // chest's cards (tickets, heroes) join the frame's one write.
    int coins = 0;
    (void)world().Delay(0, [&] {
        Slot(EChestType::Wood).OpenFullChest();
        // Read inside the same tap, this is the sum the files must show after the restart.
        coins = saves().GetInt(Prefs::Points);
    });
    // The first frame runs the delayed tap, the second gives any later save its chance to fail.
    world().Step(1.0f / 60);
    world().Step(1.0f / 60);
    // Had the tap never run, the sum would still be 0 and the comparison after the restart would
    // prove nothing.
    ASSERT_GT(coins, 0);
    Restart();
    auto* again = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    again->Init(root->main.saves.get(), lobbyData.get(), nullptr);
    // Coins and chest have to come from one write. Were the chest's removal written after the
    // coins, it would be lost here and the chest could be opened a second time.
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins);
    EXPECT_TRUE(again->Data().inventoryData.chestsTime.empty());
}

TEST_F(TimeChestsTest, AfterARestartTheTakenChestIsGoneWithItsCardsAndTheWaitingOneKeepsItsRowAndEnd) {
    Win(EChestType::Wood);
    Win(EChestType::Bronze);
    Template::Scriptable::TicketsRewardedData::Of(root.get())->AddTickets(1);
    Open();
    Slot(EChestType::Wood).OpenFullChest();
    const int coins = saves().GetInt(Prefs::Points);
    // A copy, as the inventory it comes from does not survive the restart. Bronze is now the first
    // entry because the wood chest before it has been removed.
    const auto bronze = controller->Data().inventoryData.chestsTime.front();
    ASSERT_EQ(bronze.chestType, EChestType::Bronze);
    // The game closes here, before any later save: a new world reads the files.
    Restart();
    auto* again = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    again->Init(root->main.saves.get(), Lobby::Lobby_LobbyDataSO::Get("LobbyData").get(), nullptr);
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins);
    const auto& chests = again->Data().inventoryData.chestsTime;
    ASSERT_EQ(chests.size(), 1u);  // the wood chest cannot be opened twice
    EXPECT_EQ(chests.front().endTime, bronze.endTime);
    // Bronze now stands first in the list but was won second. It keeps the counter it was given
    // then, as one worked out again from its place would move it to another row.
    EXPECT_EQ(chests.front().chestCounter, bronze.chestCounter);
}

}  // namespace
