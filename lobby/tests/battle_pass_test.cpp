// The battle pass: its cells by reach, take and premium pass, the next-reward
// widget's walk, takes granted and marked in one save, the premium purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "content/scenes/battle_pass_window.h"
#include "content/scenes/chest_opening_scene.h"
#include "content/tests/lobby_content_fixture.h"
#include "lobby/tests/claim_reports.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_links.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/tracks/lobby_buy_battle_pass_window.h"
#include "lobby/tracks/lobby_ui_battle_pass_window.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/io/clock.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using Lobby::Lobby_BattlePassFinalChest;
using Lobby::Lobby_UIBattlePassItem;
using Lobby::Lobby_UIBattlePassWindow;
using Lobby::ProgressionReward;
using State = Lobby::Lobby_BattlepassSubItem::EBattlePassItemState;
using Template::Managers::GameManager;

// Each step pays the same 100 coins, so a change in the coin balance tells how many steps were
// granted: two takes add 200. The steps keep the order of the thresholds, duplicates included.
std::vector<ProgressionReward> Coins(std::initializer_list<int> thresholds) {
    std::vector<ProgressionReward> steps;
    for (int t : thresholds) {
        ProgressionReward r;
        r.scores = t;
        r.coinsCount = 100;
        steps.push_back(r);
    }
    return steps;
}

// Walk counts the fill and the goal from the previous threshold, not from zero. With 7 points and
// step 5 taken, the step ahead is 10: 7 - 5 = 2 points out of 10 - 5 = 5 gives a fill of 0.4 and a
// goal of 5.
TEST(BattlePassNextReward, WalksToTheFirstUntakenReachedStepOrTheOneAhead) {
    const auto steps = Coins({5, 10, 20});
    struct Case {
        int points;
        std::vector<int> taken;
        int step;
        float fill;
        int goal;
    };
    const std::vector<Case> cases = {
        {2, {}, 0, 0.4f, 5},           // before the first step
        {7, {}, 0, 1, 5},              // the first step reached, untaken
        {7, {5}, 1, 0.4f, 5},          // taken: the step ahead
        {12, {5, 10}, 2, 0.2f, 10},    // the marker's step
        {30, {5, 10, 20}, 2, 1, 10},   // all taken past the last: the last, full, 10/10
    };
    for (const Case& c : cases) {
        // The predicate gets a threshold, not an index, so the taken lists hold values such as 5
        // and 10.
        const auto shown = Lobby_BattlePassFinalChest::Walk(c.points, steps, [&](int t) {
            return std::find(c.taken.begin(), c.taken.end(), t) != c.taken.end();
        });
        EXPECT_EQ(shown.step, c.step) << c.points;
        EXPECT_FLOAT_EQ(shown.fill, c.fill) << c.points;
        EXPECT_EQ(shown.goal, c.goal) << c.points;
    }
}

// Tests set saves, configuration and reports first and then call Open, which hands them to the
// controller and shows a window. Later changes made straight on the record need an explicit
// refresh of the window or the widget.
class BattlePassTest : public content_testing::LobbyContentTest {
protected:
    void SetUp() override {
        // The base goes first: saves() reads through root, which must be there before the
        // preference below is written.
        LobbyContentTest::SetUp();
        (void)saves().SetPref(Prefs::CompletedLevels, 8);
        world().scenes().LoadScene(content::kChestOpeningScene, platform::LoadSceneMode::Additive);
        platform::GameObject& lobby = world().CreateObject("Lobby");
        controller = lobby.AddComponent<Lobby::Lobby_DataController>();
        hub = lobby.AddComponent<Lobby::Lobby_UIManager>();
        canvas = &platform::ui::CreateCanvas("LobbyCanvas");
    }
    // A season of three coin steps (5, 10, 20) whose premium lane has `passSteps` steps.
    Lobby_UIBattlePassWindow& Open(int points, std::size_t passSteps = 3, std::initializer_list<int> thresholds = {5, 10, 20}) {
        Template::Scriptable::SeasonDataObject season;
        season.season = 1;
        season.normal = Coins(thresholds);
        // The premium lane starts as a copy of the free one, so both share thresholds. The resize
        // then drops steps from the end: with passSteps = 2 the lane keeps 5 and 10, and the step
        // of 20 has no premium reward. A season of four thresholds must pass 4 here to keep its
        // lanes equal.
        season.pass = season.normal;
        season.pass.resize(passSteps);
        lobbyData->seasons = {season};
        // The record is filled after Init, so the season and points set below stand whatever the
        // saves held. The reports pointer is null unless a test assigned it before calling Open.
        controller->Init(root->main.saves.get(), lobbyData.get(), reports);
        auto& pass = controller->Data().battlePassRoadData;
        // Matches the number of the one season configured above.
        pass.playerSeason = 1;
        pass.isRandomSeason = false;
        pass.levelMultiplyRowID = 0;
        pass.scores = points;
        Lobby_UIBattlePassWindow& window = content::AddBattlePassWindow(canvas->rectTransform());
        window.Init(*hub, *controller, root);
        (void)window.Show();
        return window;
    }
    Lobby_UIBattlePassItem& Step(Lobby_UIBattlePassWindow& w, int i) {
        // The index is not checked, and the cast gives null for another item type, so i must be
        // below items.size() and the item must be a Lobby_UIBattlePassItem.
        return *dynamic_cast<Lobby_UIBattlePassItem*>(w.items[static_cast<std::size_t>(i)].get());
    }
    Template::Scriptable::AbstractSavesDataObject& saves() { return *root->main.saves; }

    Lobby::Lobby_AnalyticsManager* reports = nullptr;
    // Controller, hub and canvas belong to the world that SetUp filled. After Restart a test
    // creates a new controller in the new world instead of using this one.
    Lobby::Lobby_DataController* controller = nullptr;
    Lobby::Lobby_UIManager* hub = nullptr;
    platform::Canvas* canvas = nullptr;
};

// Each case looks at the step of 5 alone: points decide whether it is reached, a mark on either
// lane turns that lane to Taked, and the premium cell also needs the pass. A reached but unowned
// premium cell stays Locked.
TEST_F(BattlePassTest, CellsByReachedTakenAndPassOwned) {
    struct Case {
        int points;
        bool takenFree, takenPass, owned;
        State free, premium;
    };
    const std::vector<Case> cases = {
        {4, false, false, true, State::Locked, State::Locked},      // unreached
        {5, false, false, false, State::CanGrab, State::Locked},    // reached, no pass
        {5, false, false, true, State::CanGrab, State::CanGrab},
        {5, true, false, true, State::Taked, State::CanGrab},
        {5, true, true, true, State::Taked, State::Taked},
    };
    for (const Case& c : cases) {
        (void)saves().SetPref(Prefs::PremiumBattlePass, c.owned);
        Lobby_UIBattlePassWindow& w = Open(c.points);
        auto& pass = controller->Data().battlePassRoadData;
        // The controller is shared by all the cases, so the marks of an earlier case are dropped
        // before this one sets its own.
        pass.takedItems.clear();
        // TakePass puts the mark on the record directly, without the window's Take, so UpdateList
        // has to redraw cells that Show has already drawn.
        if (c.takenFree) pass.TakePass(5, false);
        if (c.takenPass) pass.TakePass(5, true);
        w.UpdateList();
        const std::string at = std::to_string(c.points) + (c.owned ? " owned" : "") + (c.takenFree ? " free" : "") +
                               (c.takenPass ? " pass" : "");
        EXPECT_EQ(Step(w, 0).normalItem->State(), c.free) << at;
        EXPECT_EQ(Step(w, 0).passItem->State(), c.premium) << at;
        // Open adds a new window on each call. The old one is destroyed and a frame is run before
        // the next case opens its own.
        platform::Destroy(&w.gameObject());
        world().Step(1.0f / 60);
    }
}

TEST_F(BattlePassTest, ReachedStepsNumbersTheMarkersStepAndAShortPremiumLane) {
    Lobby_UIBattlePassWindow& w = Open(12, 2);
    ASSERT_EQ(w.items.size(), 3u);
    // The label counts from one: the item at index 1 reads 2. With 12 points the thresholds 5 and
    // 10 are reached and 20 is not, so the active background stops at this item.
    EXPECT_EQ(Step(w, 1).levelText->text(), "2");
    EXPECT_TRUE(Step(w, 1).levelBackgroundActive->activeSelf());
    EXPECT_FALSE(Step(w, 2).levelBackgroundActive->activeSelf());
    int clamped = 0;
    // The share of the way from step 10 to step 20: (12 - 10) / (20 - 10) = 0.2. The clamped
    // output is required by the call and not checked here.
    EXPECT_FLOAT_EQ(Lobby_UIBattlePassWindow::CalculatePercent(2, 12, w.GetRewards(), clamped), 0.2f);
    // The premium lane has two steps: the third's cell is empty and stays locked.
    (void)saves().SetPref(Prefs::PremiumBattlePass, true);
    // 25 points pass the threshold of 20 and the pass is owned, so the missing reward is the one
    // reason left for the third premium cell to be locked.
    controller->Data().battlePassRoadData.scores = 25;
    // The score was changed on the record behind the window, so the reached steps are recounted
    // before the cells are redrawn.
    w.CalculateScores();
    w.UpdateList();
    EXPECT_EQ(Step(w, 2).passItem->State(), State::Locked);
    EXPECT_TRUE(Step(w, 2).passItem->empty);
    EXPECT_EQ(Step(w, 1).passItem->State(), State::CanGrab);
}

TEST_F(BattlePassTest, ATakeGrantsAndMarksInOneSaveAndTheBadgeSeesTheLastStep) {
    Lobby_UIBattlePassWindow& w = Open(25);
    const int coins = saves().GetInt(Prefs::Points);
    // Takes the free steps of 5 and 10; the step of 20 stays reached and untaken.
    for (int i = 0; i < 2; ++i) w.Take(Step(w, i).reward, false);
    EXPECT_EQ(saves().GetInt(Prefs::Points), coins + 200);
    // Looks in the saved text, not in the controller's record, so a mark that stayed in memory
    // would fail here.
    EXPECT_NE(saves().GetString(Prefs::LobbyData).find("\"scores\":10,\"normalTaked\":true"), std::string::npos);
    // Only the last free step is left: the badge still lights for it.
    EXPECT_TRUE(controller->IsCanGetRewardHBattlePass(*lobbyData));
    w.Take(Step(w, 2).reward, false);
    // 25 points reach the premium steps too, but this test never grants the pass, so untaken
    // premium rewards do not light the badge.
    EXPECT_FALSE(controller->IsCanGetRewardHBattlePass(*lobbyData));
}

TEST_F(BattlePassTest, ATakeReportsItsClaimNumberedByTheFirstStepOfItsThresholdInItsLane) {
    lobby_testing::ClaimReports claims(world(), controller->gameObject());
    // Must come before Open, which passes this pointer to the controller's Init.
    reports = claims.reports;
    (void)saves().SetPref(Prefs::PremiumBattlePass, true);
    Lobby_UIBattlePassWindow& w = Open(25, 4, {5, 10, 10, 20});
    w.Take(Step(w, 0).reward, false);
    // This is the second step with threshold 10, at index 2. Its claim carries the number of the
    // first step with that threshold, 1, hence "0 1 3" and not "0 2 3".
    w.Take(Step(w, 2).reward, false);
    w.Take(Step(w, 3).passReward, true);
    EXPECT_EQ(claims.Numbers("claim_battlepass"), "0 1 3");
    // The last claim was the premium one, so its flag must be true; the lane is reported apart
    // from the number.
    const auto* last = claims.analytics->Last("claim_battlepass");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::get<bool>(*last->Find("is_pass_reward")), true);
}

TEST_F(BattlePassTest, TheTrackIsTheFirstPageOfTheStripAndComesBackWithTheNewPoints) {
    Lobby_UIBattlePassWindow& w = Open(6);
    ASSERT_TRUE(w.tabsController);
    ::UI::UITabsController& tabs = *w.tabsController;
    EXPECT_EQ(tabs.selectedTab, 0);
    // Page 0 is hidden from here until it is selected again, and the points change in between.
    tabs.SelectTab(1);
    EXPECT_FALSE(tabs.GetTab(0)->Page()->activeSelf());
    EXPECT_TRUE(tabs.GetTab(1)->Page()->activeSelf());
    // Points won while the other page shows: the track counts them when it shows again.
    controller->Data().battlePassRoadData.scores = 12;
    tabs.SelectTab(0);
    EXPECT_TRUE(tabs.GetTab(0)->Page()->activeSelf());
    // The step of 10 was out of reach at 6 points. It can be grabbed at 12 although the test calls
    // neither CalculateScores nor UpdateList: selecting the page did the refresh.
    EXPECT_EQ(Step(w, 1).normalItem->State(), State::CanGrab);
    // A new show starts on the track.
    tabs.SelectTab(1);
    w.Hide();
    // Sixty frames of 1/60 give the hide a full second before the window is shown again.
    for (int i = 0; i < 60; ++i) world().Step(1.0f / 60);
    (void)w.Show();
    EXPECT_EQ(tabs.selectedTab, 0);
}

TEST_F(BattlePassTest, TheSeasonsRowScalesWhatAStepShowsAndGrants) {
    Template::Scriptable::MultipliersDataObject::Multiplier row;
    row.levelRange = {0, 1000};
    row.battlePassMult = 1.5f;
    // The row is set before Open, since the window fills its cells when it is shown. The base
    // reward of 100 coins becomes 100 * 1.5 = 150.
    lobbyData->multipliers.battlePassMultipliers = {row};
    Lobby_UIBattlePassWindow& w = Open(6);
    const ProgressionReward& shown = Step(w, 0).reward;
    EXPECT_EQ(shown.coinsCount, 150);
    EXPECT_NE(Step(w, 0).normalItem->underImageText->text().find("150"), std::string::npos);
    const int coins = saves().GetInt(Prefs::Points);
    // Take gets the reward already scaled by the cell and grants it as it is. Scaling it a second
    // time would add 225 coins.
    w.Take(shown, false);
    EXPECT_EQ(saves().GetInt(Prefs::Points), coins + 150);
}

TEST_F(BattlePassTest, PointsAddedWhileTheWidgetShowsCountUpAfterAPause) {
    Lobby_UIBattlePassWindow& w = Open(12);
    // The first two free rewards taken: the widget is on the step of 20, 2 of its 10.
    auto& pass = controller->Data().battlePassRoadData;
    pass.TakePass(5, false);
    pass.TakePass(10, false);
    Lobby_BattlePassFinalChest& widget = *w.battlePassFinalChest;
    // The marks were put on the record directly, so the widget is told to find its step again: 12
    // - 10 = 2 points of the 10 between thresholds 10 and 20.
    widget.CalculateVisuals();
    EXPECT_EQ(widget.text->text(), "2/10");
    // The record goes from 12 to 18 points, so the text has to end at 18 - 10 = 8 of 10. The
    // checks fall 0.9, 1.5 and 2.5 seconds after this call: still waiting, in the middle of the
    // count, finished.
    pass.AddScoresAnimated(6);
    world().StepSeconds(0.9f);
    EXPECT_EQ(widget.text->text(), "2/10") << "the old points first";
    world().StepSeconds(0.6f);
    EXPECT_NE(widget.text->text(), "2/10") << "counting";
    EXPECT_NE(widget.text->text(), "8/10") << "counting";
    world().StepSeconds(1);
    EXPECT_EQ(widget.text->text(), "8/10");
}

TEST_F(BattlePassTest, ThePremiumPassIsBoughtThroughTheStoreAndOpensThePremiumCells) {
    Lobby_UIBattlePassWindow& w = Open(6);
    std::string asked;
    // Both links are replaced before the window opens, because the price label is already filled
    // when OpenBuyBattlePassWindow returns.
    Lobby::LobbyLinks::Get().localPrice = [](platform::Text& label, const std::string&) { label.SetText("$3.99"); };
    Lobby::LobbyLinks::Get().purchase = [&](const std::string& id, std::function<void(bool)> done) {
        asked = id;
        (void)saves().SetPref(Prefs::PremiumBattlePass, true);  // the shop's grant
        // The callback runs after the pass is saved, so whatever it refreshes sees the pass as
        // owned.
        done(true);
    };
    w.OpenBuyBattlePassWindow();
    EXPECT_EQ(w.buyBattlePassWindow->_costText->text(), "$3.99");
    EXPECT_EQ(Step(w, 0).passItem->State(), State::Locked);
    w.buyBattlePassWindow->OnPremiumBattlePassPressed();
    EXPECT_EQ(asked, Lobby_UIBattlePassWindow::kPremiumProduct);
    // No UpdateList is called by the test: the finished purchase itself redraws the cells, and the
    // step of 5, reached at 6 points, opens.
    EXPECT_EQ(Step(w, 0).passItem->State(), State::CanGrab);
    EXPECT_FALSE(w.buyBattlePassButton->interactable());
    EXPECT_FALSE(w.buyBattlePassWindow->Show());  // owned: nothing to buy
}

// Killed once the take's first write has landed (every later write fails):
// after the restart the step is paid once and cannot be taken again.
TEST_F(BattlePassTest, AKillAfterTheTakesFirstWriteLeavesTheStepPaidOnceAndTaken) {
    // 7 points reach the step of 5 alone, so once it is taken nothing is left to light the badge
    // after the restart.
    Lobby_UIBattlePassWindow& w = Open(7);
    auto& record = controller->Data().battlePassRoadData;
    // The season ends ten days ahead, so it is still running when the new controller loads the
    // record.
    record.nextSeasonTime = world().clock().UtcNow().AddSeconds(86400.0 * 10).ToString("G");
    const int coins = saves().GetInt(Prefs::Points);
    // Set just before the take, so that the write it waits for is the take's own. If coins and
    // mark went out in two writes, the second would be lost and one of the checks after the
    // restart would fail.
    saves().WhenWritten([this](bool) { world().files().SetFailWrites(true); });
    w.Take(Step(w, 0).reward, false);
    // A frame is run so that a write put off until later is also tried, and fails, before the
    // restart.
    world().Step(1.0f / 60);
    Restart();
    auto* again = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    again->Init(root->main.saves.get(), lobbyData.get(), nullptr);
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + 100);
    EXPECT_TRUE(again->Data().battlePassRoadData.IsTakedNormal(5));
    EXPECT_FALSE(again->IsCanGetRewardHBattlePass(*lobbyData));
}

TEST_F(BattlePassTest, AfterARestartATakenLaneStaysTakenAReachedOneTakeableAndThePassOwned) {
    (void)saves().SetPref(Prefs::PremiumBattlePass, true);
    Lobby_UIBattlePassWindow& w = Open(12);
    // A season still running when the game starts again, the one the configuration then holds newest.
    controller->Data().battlePassRoadData.playerSeason = 2;
    // Without an end time ahead of the clock, the season could be over for the new controller and
    // the record would not show what was taken.
    controller->Data().battlePassRoadData.nextSeasonTime = world().clock().UtcNow().AddSeconds(86400.0 * 10).ToString("G");
    w.Take(Step(w, 0).reward, false);
    // The game closes here: a new world reads the files.
    Restart();
    auto* again = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    // The saves and the configuration are both fetched anew, so the checks below rest on what was
    // stored and not on the old controller's memory.
    again->Init(root->main.saves.get(), Lobby::Lobby_LobbyDataSO::Get("LobbyData").get(), nullptr);
    const auto& pass = again->Data().battlePassRoadData;
    EXPECT_EQ(pass.scores, 12);
    EXPECT_TRUE(pass.IsTakedNormal(5));
    // The free take of 5 left the premium reward of the same threshold alone: the two lanes are
    // marked apart. The step of 10, reached at 12 points, is also still untaken.
    EXPECT_FALSE(pass.IsTakedPass(5));
    EXPECT_FALSE(pass.IsTakedNormal(10));
    EXPECT_TRUE(root->main.saves->GetBool(Prefs::PremiumBattlePass));
}

}  // namespace
