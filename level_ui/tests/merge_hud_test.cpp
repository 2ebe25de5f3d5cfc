// The merge phase's HUD played through the screen: the buy button's states
// and its ad, the extension offer's payment, the counters and the power.
#include <string>

#include "framework/tests/sound_plays.h"
#include "battle/bastion/bastion.h"
#include "battle/merge/cost_list.h"
#include "battle/tests/merge_fixture.h"
#include "content/templates/level_canvas.h"
#include "framework/flow/level_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "level_ui/controls/button_start.h"
#include "level_ui/controls/ui_buy_button.h"
#include "level_ui/controls/ui_power_counter.h"
#include "level_ui/controls/ui_buttons.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_so.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "framework/camera/camera_follow.h"
#include "battle/projectiles/bullet_selector.h"
#include "level_ui/controls/ui_start_button_disabler.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "services/ads/analytics_manager.h"
#include "platform/services/services.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads/analytics_manager.h"

namespace merge_testing {
namespace {

using Keldrath_Game::UI::UIBuyButton;
using Keldrath_Game::UI::UIBuyPitButton;

// Adds a scripted ad service and the HUD to the merge fixture. StartHud comes first in a test that
// uses the helpers below, because they look up live scene objects; AdReady then sets whether an ad
// can be shown. Ads are answered by hand through DeliverReward and DeliverHidden.
class MergeHudTest : public MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        ads = &platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(world().dispatcher());
        // Taken from the same keys the game reads, so that readiness and answers are delivered for
        // the unit the HUD asks for.
        rewarded = platform::ServicesOf(world()).keys().rewardedAdUnitAndroid;
        // A static counter of starts without an ad, which survives scenes and tests. Left as it
        // was, it could turn the extension to coins in a test that expects an ad.
        UIBuyPitButton::notHaveRewarded = 0;
    }
    // The button finishes its set-up some frames after the scene is there, hence the wait of up to
    // 60 steps. May be called again in the same test to play another start.
    void StartHud(const std::string& scene = "Level 3") {
        Start(scene);
        player().StepUntil([] { return UIBuyButton::Instance && UIBuyButton::Instance->inited; }, 60);
        ASSERT_TRUE(UIBuyButton::Instance);
    }
    // The ad SDK starts about a second after the level, and its initialized answer is delivered
    // once; later calls just switch the readiness. The HUD is not refreshed here, so a test that
    // reads the button afterwards calls UpdateButton.
    void AdReady(bool ready) {
        if (!ads->IsInitialized()) {
            world().StepSeconds(1.1f);
            ads->DeliverInitialized();
            player().Step();
        }
        ads->SetReady(platform::AdFormat::Rewarded, rewarded, ready);
    }
    // Looked up at each call, as a new start replaces the button and a kept pointer would go
    // stale.
    UIBuyButton& buy() { return *UIBuyButton::Instance; }
    std::string Label() { return buy().text ? buy().text->text() : std::string(); }
    bool Interactable() { return buy()._button->interactable(); }
    platform::Button& StartButton() {
        return *content::testing::ScriptedPlayer::FindUI(content::kStartButtonName)
                    ->gameObject()
                    .GetComponent<platform::Button>();
    }

    // Plays of a sound so far.
    int Heard(audioManager::FxType type) { return sound_testing::Heard(world(), type); }

    platform::ScriptedAdMediation* ads = nullptr;
    std::string rewarded;
};

TEST_F(MergeHudTest, BuyButtonShowsPriceTicketAdOrAFullBoard) {
    saves().SetPref(Prefs::Points, 1000);
    StartHud();
    // Replaces the prices under the button, which is why UpdateButton follows. Two different
    // values show that the label moves on to the next price after a purchase.
    board().GetCostList()->cost = {50, 80};
    buy().UpdateButton();
    EXPECT_EQ(Label(), "50<sprite=4>");
    EXPECT_TRUE(Interactable());

    // A tap buys: the board grows and the coin label follows.
    ASSERT_TRUE(player().Tap(content::kBuyButtonName));
    // The level starts with three archers, so one purchase gives four; 1000 - 50 leaves 950 coins.
    EXPECT_EQ(board().GetUnitsCount(), 4);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 950);
    EXPECT_EQ(::UI::UIMoneyDisplay::Instance->counterT->text(), "950");
    EXPECT_EQ(Label(), "80<sprite=4>");

    // Short of coins: the ad pays, so the button waits for a ready ad.
    saves().SetPref(Prefs::Points, 10);
    AdReady(false);
    // 10 coins do not reach the price of 80, so the button is in its ad state: no price on the
    // label, and tappable only while an ad is ready.
    buy().UpdateButton();
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(Interactable());
    AdReady(true);
    buy().UpdateButton();
    EXPECT_TRUE(Interactable());

    // A full board with one nation: the plain price, not interactable.
    board().GetCostList()->cost = {12345};
    saves().SetPref(Prefs::Points, 100000);
    // Fills just the free cells, as the taken ones keep their archers. The coins are far above the
    // price, so a lack of room is the one thing that can grey the button.
    for (const auto& cell : board().Cells())
        if (!At(cell)) Place(cell, 1);
    buy().UpdateButton();
    EXPECT_EQ(Label(), "12345<sprite=4>");
    EXPECT_FALSE(Interactable());
    // With two nations the same board still sells: the archer goes to the storage.
    board().openedNations.push_back(EUnitNation::Viking);
    buy().UpdateButton();
    // While it sells, the button shortens the price as the coin counter does; on the full board
    // above it wrote the plain digits. The two labels differ for the same price from ten thousand
    // on.
    EXPECT_EQ(Label(), ::UI::UIMoneyDisplay::FormatNumber(12345) + "<sprite=4>");
    EXPECT_TRUE(Interactable());
}

TEST_F(MergeHudTest, TicketPaysAndTheQuestChannelHearsOfIt) {
    saves().SetPref(Prefs::Points, 0);
    StartHud();
    auto* tickets = Template::Scriptable::TicketsRewardedData::Of(data_.get());
    ASSERT_NE(tickets, nullptr);
    tickets->AddTickets(1);
    int byAd = 0;
    QuestsSystem::QuestEventsService::Instance->OnGetArcherByAd.Add([&](int n) { byAd += n; });
    // There are no coins and no ad was made ready, so the ticket is the one means of payment. The
    // purchase still counts as an archer by ad for the quests, once.
    buy().OnClicked();
    EXPECT_EQ(board().GetUnitsCount(), 4);
    EXPECT_EQ(tickets->TicketsCount(), 0);
    EXPECT_EQ(byAd, 1);
}

TEST_F(MergeHudTest, AdClosedEarlyGrantsNothingAndReleasesOnlyItsOwnLock) {
    saves().SetPref(Prefs::Points, 0);
    StartHud();
    AdReady(true);
    auto* bastion = Keldrath_Game::Gameplay::Bastion::Of(Template::Managers::GameManager::CurrentLevel->Player());
    // An owner is told apart by its address alone, so the address of an unrelated object serves as
    // a second one.
    const void* otherOwner = &saves();
    buy().OnClicked();
    // Showing the ad takes the lock and greys the start button, so that no battle can begin under
    // it.
    EXPECT_TRUE(bastion->Locker());
    EXPECT_FALSE(StartButton().interactable());
    bastion->Hold(otherOwner);  // someone else locks the bastion meanwhile
    ads->DeliverHidden(platform::AdFormat::Rewarded, rewarded);
    world().StepSeconds(2);  // past the ad service's grace for a late reward
    EXPECT_EQ(board().GetUnitsCount(), 3);
    // The start button comes back although the bastion is still held by someone else: the purchase
    // undoes its own changes and nothing more.
    EXPECT_TRUE(StartButton().interactable());
    EXPECT_TRUE(bastion->Locker());  // the other hold stays
    bastion->Release(otherOwner);
    // With the other hold gone nothing is left, which proves that the purchase had already let go
    // of its own.
    EXPECT_FALSE(bastion->Locker());

    // Watched to the end, the ad pays one archer.
    AdReady(true);
    buy().OnClicked();
    ads->DeliverReward(rewarded);
    ads->DeliverHidden(platform::AdFormat::Rewarded, rewarded);
    player().Step(2);
    EXPECT_EQ(board().GetUnitsCount(), 4);
    EXPECT_FALSE(bastion->Locker());
}

// A rewarded ad that never answers, for the purchase and for the board
// extension: past the display time-out the caller closes once, unpaid, its
// lock and the start button released; an answer after it pays nothing.
TEST_F(MergeHudTest, ARewardedAdThatNeverAnswersReleasesThePurchaseAndTheExtension) {
    saves().SetPref(Prefs::Points, 0);
    StartHud();
    AdReady(true);
    auto* bastion = Keldrath_Game::Gameplay::Bastion::Of(Template::Managers::GameManager::CurrentLevel->Player());
    // Half a second beyond the time-out, then two more frames so the close reaches the button and
    // the HUD updates.
    const auto wait = [&] {
        world().StepSeconds(AnalyticsManager::Instance->rewardedDisplayTimeout + 0.5f);
        player().Step(2);
    };
    // Plays the full sequence of a watched ad, reward and close, after the caller has already been
    // told that it failed, then waits out the grace for a late reward.
    const auto answerLate = [&] {
        ads->DeliverReward(rewarded);
        ads->DeliverHidden(platform::AdFormat::Rewarded, rewarded);
        world().StepSeconds(2);
    };
    buy().OnClicked();
    EXPECT_TRUE(bastion->Locker());
    EXPECT_FALSE(StartButton().interactable());
    wait();
    EXPECT_FALSE(bastion->Locker());
    EXPECT_TRUE(StartButton().interactable());
    answerLate();
    // Still the three archers of the start: the late reward finds no purchase waiting for it.
    EXPECT_EQ(board().GetUnitsCount(), 3);
    EXPECT_FALSE(bastion->Locker());

    // The extension, offered for an ad while the board shows a fifth-level archer.
    auto* holder = content::testing::ScriptedPlayer::FindUI(content::kPitButtonName);
    ASSERT_NE(holder, nullptr);
    auto* pit = holder->gameObject().GetComponent<UIBuyPitButton>();
    ASSERT_NE(pit, nullptr);
    // Coins are asked from the third start without ads on. This test has started once, so the
    // offer is paid by an ad, as the rest of the test needs.
    ASSERT_FALSE(pit->MoneyBuy());
    Place({1, 1}, 5);
    player().Step();
    AdReady(true);
    pit->Buy();
    EXPECT_FALSE(StartButton().interactable());
    wait();
    EXPECT_TRUE(StartButton().interactable());
    answerLate();
    // The stage stays at 0: neither the time-out nor the late reward has extended the board.
    EXPECT_EQ(board().CurrentPit(), 0);
}

TEST_F(MergeHudTest, ExtensionTurnsToCoinsAfterThreeStartsWithoutAds) {
    // No ad is made ready, so each start raises the static counter by one: 1, 2, 3. It has to live
    // outside the scene, which is loaded anew each time.
    for (int start = 1; start <= 3; ++start) {
        StartHud();
        EXPECT_EQ(UIBuyPitButton::notHaveRewarded, start);
    }
    // Fetched after the last start, because the buttons of the earlier ones went with their
    // scenes.
    auto* holder = content::testing::ScriptedPlayer::FindUI(content::kPitButtonName);
    ASSERT_NE(holder, nullptr);
    auto* pit = holder->gameObject().GetComponent<UIBuyPitButton>();
    ASSERT_NE(pit, nullptr);
    platform::GameObject* rect = pit->button.get();
    EXPECT_TRUE(pit->MoneyBuy());
    // A ticket keeps it on tickets.
    Template::Scriptable::TicketsRewardedData::Of(data_.get())->AddTickets(1);
    // A ticket in hand outweighs the three starts. It is taken back on the next line so that the
    // test can go on with coins.
    EXPECT_FALSE(pit->MoneyBuy());
    Template::Scriptable::TicketsRewardedData::Of(data_.get())->AddTickets(-1);

    // Coins pay the next stage's price; a missing price makes no offer.
    saves().SetPref(Prefs::Points, 2000);
    Place({1, 1}, 5);
    // The button notices the fifth-level archer in the next frame; before that the offer need not
    // be up.
    player().Step();
    EXPECT_TRUE(rect->activeSelf());
    EXPECT_EQ(pit->costText->text(), "1500<sprite=4>");
    pit->Buy();
    EXPECT_EQ(board().CurrentPit(), 1);
    // 2000 - 1500 = 500. The purchase also sets the counter of starts back to 0, which returns the
    // offer to ads.
    EXPECT_EQ(saves().GetInt(Prefs::Points), 500);
    EXPECT_EQ(UIBuyPitButton::notHaveRewarded, 0);
    // The list now ends with the stage just bought, so there is no price for the one after it. The
    // counter is put back to 3 because the purchase cleared it, and without that the offer would
    // not ask for coins.
    pit->moneyCosts = {0, 1500};
    UIBuyPitButton::notHaveRewarded = 3;
    Place({3, 1}, 6);
    pit->UpdateButton();
    EXPECT_FALSE(pit->NextPrice().has_value());
    EXPECT_FALSE(rect->activeSelf());
}

TEST_F(MergeHudTest, EveryChangeOfTheBalanceReachesTheCoinLabel) {
    StartHud();
    auto* label = ::UI::UIMoneyDisplay::Instance->counterT.get();
    // The label is read straight after each change without a frame between, so it must follow the
    // change itself and not a regular refresh. Up to 9999 the number is written out with a comma;
    // from ten thousand on it is shortened.
    for (const auto& [coins, text] : {std::pair{12340, "12.34k"}, std::pair{0, "0"}, std::pair{9999, "9,999"}}) {
        saves().SetPref(Prefs::Points, coins);
        EXPECT_EQ(label->text(), text);
    }
    // Adding goes through another call than setting and must reach the label too. 9999 + 1 lands
    // exactly on the limit: "10k", without trailing decimals.
    saves().AddToPref(Prefs::Points, 1);
    EXPECT_EQ(label->text(), "10k");
}

TEST_F(MergeHudTest, GemCounterPopsInOnce) {
    StartHud();
    auto* gems = ::UI::UIGemsDisplay::Instance.get();
    ASSERT_NE(gems, nullptr);
    gems->GameManagerOnOnChangeGameState(Template::Managers::GameStage::EndWait);
    // The same stage reported twice in a row; the second report must not build the counter's
    // content again, which the count of one below checks, hidden copies included.
    gems->GameManagerOnOnChangeGameState(Template::Managers::GameStage::EndWait);
    EXPECT_TRUE(gems->gameObject().activeSelf());
    EXPECT_EQ(gems->gameObject().GetComponentsInChildren<Keldrath_Game::UI::ButtonStart>(true).size(), 1u);
}

TEST_F(MergeHudTest, PowerJumpsOnTheMergeScreenAfterAMerge) {
    StartHud();
    auto* power = content::testing::ScriptedPlayer::FindUI("PowerCounter")
                      ->gameObject()
                      .GetComponent<Keldrath_Game::UI::UIPowerCounter>();
    // Removes the archers of the start, so the power comes from the two placed here alone.
    ClearBoard();
    Place({0, 0}, 1);
    Place({1, 0}, 1);
    player().Step(40);
    // Two first-level archers count 10 each. The 40 frames give the label time to arrive, since it
    // eases towards the value instead of jumping to it.
    EXPECT_EQ(power->playerT->text(), "20");
    player().DragCellToCell({0, 0}, {1, 0});
    player().Step(35);
    // The two became one second-level archer worth 22, so a merge raises the power even though the
    // board has one archer less.
    EXPECT_EQ(power->playerT->text(), "22");
}

TEST_F(MergeHudTest, StartButtonGreysWhileAnArcherIsHeld) {
    StartHud();
    player().Step(40);
    ASSERT_TRUE(StartButton().interactable());
    platform::Input& input = world().input();
    input.SetPointer(content::testing::ScriptedPlayer::CellToScreen({0, 0}));
    input.PressPointer();
    // The pointer stays pressed for these frames, which picks the archer up from its cell; the
    // assert makes sure of it, as a missed press would leave the button enabled for the wrong
    // reason.
    player().Step(6);
    ASSERT_NE(board().SelectedUnit(), nullptr);
    EXPECT_FALSE(StartButton().interactable());
    input.ReleasePointer();
    player().Step();
    EXPECT_EQ(board().SelectedUnit(), nullptr);
    player().Step();  // at the latest in the frame after the drop
    EXPECT_TRUE(StartButton().interactable());
}

TEST_F(MergeHudTest, EarlyLevelsHideTheChosenButtons) {
    // The two sides of the limit: with 6 levels completed the button is hidden, with 7 it stays.
    for (const int completed : {6, 7}) {
        saves().SetPref(Prefs::CompletedLevels, completed);
        platform::GameObject& holder = world().CreateObject("Holder");
        // Kept inactive while the component is added, so that its start-up waits until saveData
        // and buttons are filled in. On an active object it would run inside AddComponent with
        // both still empty.
        holder.SetActive(false);
        platform::GameObject& chosen = world().CreateObject("Chosen");
        auto* hider = holder.AddComponent<Keldrath_Game::UI::UIStartDisableButtons>();
        hider->saveData = &saves();
        hider->buttons = {&chosen};
        holder.SetActive(true);
        EXPECT_EQ(chosen.activeSelf(), completed > 6) << completed;
    }
}

TEST_F(MergeHudTest, SwitchingToBombsSoundsOnlyOnThePlayersTurnInTheAimView) {
    StartHud();
    auto& level = *Template::Managers::GameManager::CurrentLevel.get();
    auto& camera = *Template::CameraFollow::Instance.get();
    auto* selector =
        Keldrath_Game::Gameplay::Bastion::Of(level.Player())->gameObject().GetComponent<Keldrath_Game::BulletSelector>();
    ASSERT_NE(selector, nullptr);
    auto& buttons = *world().CreateObject("Buttons").AddComponent<Keldrath_Game::UI::UIButtons>();
    struct Row {
        const char* name;
        int bullet;
        Template::Managers::LevelManager::Turn turn;
        bool heard;
    };
    using Turn = Template::Managers::LevelManager::Turn;
    const Row rows[] = {
        {"bombs on the player's turn", 1, Turn::Player, true},
        {"bombs on the enemy's turn", 1, Turn::Enemy, false},
        {"arrows on the player's turn", 0, Turn::Player, false},
    };
    camera.SetMode(Template::CameraFollow::CameraMode::Player, true);
    for (const Row& row : rows) {
        // Puts the selector on the other of the two bullets, 0 for 1 and 1 for 0, so that each row
        // is a real change and not a repeated choice.
        selector->SetBullet(1 - row.bullet);
        level.turn = row.turn;
        // Plays add up over the rows, so each row is measured against its own starting count,
        // taken after the preparation above.
        const int before = Heard(audioManager::FxType::cannonChange);
        buttons.ChangeSelection(row.bullet);
        // The bullet changes in each row, also where no sound is due: the turn decides about the
        // sound, not about the selection.
        EXPECT_EQ(selector->GetBullet(), row.bullet) << row.name;
        EXPECT_EQ(Heard(audioManager::FxType::cannonChange), before + (row.heard ? 1 : 0)) << row.name;
    }
}

TEST_F(MergeHudTest, CountersRiseAboveTheLobbyAndOfferTheShopOnlyWithItsTab) {
    world().scenes().Register("LobbyTab", [](platform::Scene& scene) { scene.CreateObject("Lobby"); });
    StartHud();
    auto* widget = Template::Managers::GameManager::Canvas->gameObject().GetComponentInChildren<UI::UICountersWidget>(true);
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->counters.size(), 3u);
    // The orders the canvases come with, kept to check that leaving the lobby restores each one
    // and not a common value.
    std::vector<int> own;
    for (const auto& c : widget->counters) {
        ASSERT_NE(c->Canvas(), nullptr);
        ASSERT_NE(c->Center(), nullptr);
        own.push_back(c->Canvas()->sortingOrder);
    }
    const auto orders = [&] {
        std::vector<int> out;
        for (const auto& c : widget->counters) out.push_back(c->Canvas()->sortingOrder);
        return out;
    };
    const auto pluses = [&] {
        int shown = 0;
        for (const auto& c : widget->counters) shown += c->buyButton->activeSelf() ? 1 : 0;
        return shown;
    };
    auto& game = *Template::Managers::GameManager::Instance.get();
    game.GameStateChange(Template::Managers::GameStage::Lobby);
    // All three counters share the order 29 while the lobby is the stage, whatever their own
    // orders are.
    EXPECT_EQ(orders(), std::vector<int>(3, 29));
    game.GameStateChange(Template::Managers::GameStage::StartWait);
    EXPECT_EQ(orders(), own);

    EXPECT_EQ(pluses(), 0);
    // Loaded additively, because the widget lives in the level's scene and would be gone if the
    // tab replaced it.
    world().scenes().LoadScene("LobbyTab", platform::LoadSceneMode::Additive);
    player().Step(2);
    EXPECT_EQ(pluses(), 3);
    (void)world().scenes().UnloadSceneAsync("LobbyTab");
    // Unloading takes effect some frames later, so the plus buttons are checked once the scene is
    // really gone.
    ASSERT_TRUE(player().StepUntil([&] { return !world().scenes().IsLoaded("LobbyTab"); }, 10));
    EXPECT_EQ(pluses(), 0);
}

TEST_F(MergeHudTest, BrickCounterShowsAtALevelEndThatPaysBricksInTheHiddenGemCountersPlace) {
    for (const int bricks : {25, 0}) {
        SCOPED_TRACE(bricks);
        // Before the first level that pays gems, and no gems: the gem counter stays hidden.
        saves().SetPref(Prefs::CompletedLevels, 2);
        saves().SetPref(Prefs::Gems, 0);
        StartHud();
        player().Step(5);
        auto* gems = UI::UIGemsDisplay::Instance.get();
        auto* counter = UI::UIBricksDisplay::Instance.get();
        ASSERT_NE(gems, nullptr);
        ASSERT_NE(counter, nullptr);
        // The bricks take the gem counter's place just when that one is hidden, so the test stops
        // here if its premise does not hold.
        ASSERT_TRUE(gems->IsCantShow());
        EXPECT_FALSE(gems->gameObject().activeSelf());
        EXPECT_FALSE(counter->gameObject().activeSelf());
        // Set before the stage changes, as the counter looks at the reward at that moment. With 25
        // bricks it appears; with 0 it stays hidden.
        Template::Managers::GameManager::CurrentLevel->cachedReward.bricksCount = bricks;
        Template::Managers::GameManager::Instance->GameStateChange(Template::Managers::GameStage::EndWait);
        EXPECT_EQ(counter->gameObject().activeSelf(), bricks > 0);
        if (bricks > 0) {
            EXPECT_EQ(counter->transform().parent(), gems->transform().parent());
            EXPECT_EQ(counter->transform().GetSiblingIndex(), 1);
        }
    }
}

// The counter shows the whole part of an eased value. Rising from 100 to 101 is the hard case: as
// long as the value merely nears 101, say 100.99, it still shows 100, so the ease has to reach its
// target and not just approach it.
TEST(PowerEase, DropsAndRisesBothArrive) {
    using Keldrath_Game::UI::UIPowerCounter;
    struct Case {
        float shown;
        int counted;
    };
    for (const Case& c : {Case{100, 99}, Case{100, 101}, Case{100, 150}, Case{500, 0}}) {
        float v = c.shown;
        // Stops as soon as the shown number is right. The limit of 100000 frames turns an ease
        // that stalls into a failed check instead of an endless loop.
        for (int i = 0; i < 100000 && static_cast<int>(v) != c.counted; ++i) v = UIPowerCounter::Ease(v, c.counted, 1.0f / 60);
        EXPECT_EQ(static_cast<int>(v), c.counted) << c.shown << " -> " << c.counted;
    }
}

}  // namespace
}  // namespace merge_testing
