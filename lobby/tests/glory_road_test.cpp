// The progression track's fills and scroll, and the glory road: its
// first-enter pass, its takes (granted and marked in one save) and its badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "content/game_content.h"
#include "content/scenes/chest_opening_scene.h"
#include "content/scenes/glory_road_window.h"
#include "content/tests/lobby_content_fixture.h"
#include "lobby/tests/claim_reports.h"
#include "framework/config/game_data_object.h"
#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/tracks/lobby_ui_glory_road_window.h"
#include "lobby/world/lobby_totem_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using Lobby::Lobby_UIGloryRoadWindow;
using Lobby::ProgressionReward;
using ERewardType = ProgressionReward::ERewardType;
using Template::Managers::GameManager;

// Each step keeps the default reward type and 10 coins, and the thresholds stay in the order
// given, neither sorted nor stripped of duplicates. The tests rely on that: they pass equal
// thresholds on purpose and then pick steps by index.
std::vector<ProgressionReward> Steps(std::initializer_list<int> thresholds) {
    std::vector<ProgressionReward> steps;
    for (int t : thresholds) {
        ProgressionReward r;
        r.scores = t;
        r.coinsCount = 10;
        steps.push_back(r);
    }
    return steps;
}

// A segment runs from the threshold before it, or from zero for the first step, to its own. At
// score 25 with 10, 20, 40 the first two are passed and the third is (25 - 20) / (40 - 20) = 0.25,
// while a lone step at 50 is 25 / 50 = 0.5. In 30, 30, 60 the second segment has no width, so it
// reads 1 even at score 0. A score past the end, 500, stays at 1.
TEST(ProgressionTrack, SegmentsFillFromThePreviousThreshold) {
    struct Case {
        std::vector<ProgressionReward> steps;
        int score;
        std::vector<float> fills;
    };
    const std::vector<Case> cases = {
        {Steps({10, 20, 40}), 25, {1, 1, 0.25f}},
        {Steps({50}), 25, {0.5f}},
        {Steps({30, 30, 60}), 0, {0, 1, 0}},  // an equal threshold shows full
        {Steps({10, 20}), 500, {1, 1}},
    };
    for (const Case& c : cases)
        for (std::size_t i = 0; i < c.fills.size(); ++i) {
            int clamped = 0;
            EXPECT_FLOAT_EQ(Lobby_UIGloryRoadWindow::CalculatePercent(static_cast<int>(i), c.score, c.steps, clamped),
                            c.fills[i])
                << "step " << i << " at " << c.score;
        }
}

TEST(ProgressionTrack, TheMarkerLabelIsCompact) {
    EXPECT_EQ(UI::UIMoneyDisplay::FormatNumberToK(999), "999");
    EXPECT_EQ(UI::UIMoneyDisplay::FormatNumberToK(1500), "1.5k");
}

// Sets up a lobby with a merge board, a data controller and a canvas, but no window. A test first
// builds its army with Army(), then calls Open() with its steps. `controller` may point to a new
// object after Open(), so tests read it again rather than keep a copy.
class GloryRoadTest : public content_testing::LobbyContentTest {
protected:
    void SetUp() override {
        // The base set-up comes first because saves() reads through `root`, which belongs to the
        // base fixture.
        LobbyContentTest::SetUp();
        (void)saves().SetPref(Prefs::CompletedLevels, Constants::LobbyGloryWindowOpenLevel);
        // Loaded additively so that the scene joins the world in place of replacing it. Chest
        // steps show their reveal through Lobby_ChestOpener::Instance.
        world().scenes().LoadScene(content::kChestOpeningScene, platform::LoadSceneMode::Additive);
        board = world().CreateObject("Board").AddComponent<Keldrath_Game::Merger>();
        Keldrath_Game::Merger::Instance = board;
        platform::GameObject& lobby = world().CreateObject("Lobby");
        controller = lobby.AddComponent<Lobby::Lobby_DataController>();
        hub = lobby.AddComponent<Lobby::Lobby_UIManager>();
        canvas = &platform::ui::CreateCanvas("LobbyCanvas");
    }
    // An army of `archers` level-3 archers in the storage; its power.
    int Army(int archers) {
        // Units pile up in the storage, so a second call adds to the army. Tests take the returned
        // power to derive or check their thresholds instead of assuming a number for a level-3
        // archer.
        for (int i = 0; i < archers; ++i) {
            auto unit = std::make_shared<Keldrath_Game::SaveLoad::Unit>();
            unit->level = 3;
            board->UnitStorage().AddUnit(unit);
        }
        return board->GetArmyPower();
    }
    // The first threshold comes from the remote value, as at start-up.
    Lobby_UIGloryRoadWindow& Open(std::vector<ProgressionReward> steps) {
        // Read before the move below empties `steps`. The list must hold at least one step, since
        // front() of an empty vector is undefined.
        Constants::LobbyGloryRoadFirstArmy = steps.front().scores;
        lobbyData->gloryRoadRewards = std::move(steps);
        // One controller per lobby start: a new one reads the stored record again.
        if (controller->IsInited()) controller = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
        // `reports` stays null unless a test sets it before Open(), and the controller then runs
        // without claim reports. The controller is initialised ahead of the window, which receives
        // it in its own Init.
        controller->Init(root->main.saves.get(), lobbyData.get(), reports);
        Lobby_UIGloryRoadWindow& window = content::AddGloryRoadWindow(canvas->rectTransform());
        window.Init(*hub, *controller, root);
        return window;
    }
    Template::Scriptable::AbstractSavesDataObject& saves() { return *root->main.saves; }
    // A copy of the thresholds marked in the controller's memory. What reached the save is checked
    // separately, in the stored Prefs::LobbyData text.
    std::vector<int> Taken() { return controller->Data().gloryToRoadData.takedItems; }

    Keldrath_Game::Merger* board = nullptr;
    Lobby::Lobby_AnalyticsManager* reports = nullptr;
    Lobby::Lobby_DataController* controller = nullptr;
    Lobby::Lobby_UIManager* hub = nullptr;
    platform::Canvas* canvas = nullptr;
};

// The steps sit at a quarter of the power, at exactly the power and at three times it; a power of
// 40 would give 10, 40 and 120. On a fresh record 10 is marked taken and 40 is left to claim. On a
// record that already exists nothing is marked, so both stay open. Either way a reward waits.
TEST_F(GloryRoadTest, AFreshRecordCountsReachedStepsTakenButTheHighestAnOldOneLeavesThemAll) {
    const int power = Army(4);
    // Above 4, so that power / 4 is at least 1 and differs from the power itself.
    ASSERT_GT(power, 4);
    for (const bool fresh : {true, false}) {
        if (!fresh) {
            // Makes the record an old one with nothing taken: the list is emptied and saved, then
            // the records held in memory are dropped so that the controller made by the next
            // Open() has to read the stored text.
            controller->Data().gloryToRoadData.takedItems.clear();
            controller->Save();
            Lobby::Lobby_DataController::DropRecords();
        }
        Lobby_UIGloryRoadWindow& window = Open(Steps({power / 4, power, power * 3}));
        board->OnMerge.Raise();
        if (fresh)
            EXPECT_EQ(Taken(), std::vector<int>{power / 4});  // the step reached exactly stays available
        else
            EXPECT_TRUE(Taken().empty());
        EXPECT_TRUE(controller->IsCanGetGloryRoad(*lobbyData));
        // The step lets the destruction go through, so the first window no longer reacts to merges
        // when the second pass raises OnMerge.
        platform::Destroy(&window.gameObject());
        world().Step(1.0f / 60);
    }
}

// Take() is followed by no world step before the checks, so the grant and the mark must both be in
// place when it returns.
TEST_F(GloryRoadTest, ATakeGrantsAndMarksInOneSaveEveryKindIncludingTickets) {
    const int power = Army(2);
    std::vector<ProgressionReward> steps = Steps({1, 2});
    steps[1].rewardType = ERewardType::Skipits;  // no visual: granted as it is
    steps[1].skipitsCount = 2;
    Lobby_UIGloryRoadWindow& window = Open(steps);
    // Both thresholds, 1 and 2, have to be within the army's power for the badge check at the end
    // to mean anything.
    ASSERT_GE(power, 2);
    (void)window.Show();
    const int coins = saves().GetInt(Prefs::Points);
    bool markedBeforeTheSave = false;
    controller->OnLobbyDataChanged().Add([&] {});
    window.Take(window.rewardsList[0]);
    // Looks at the saved text, not at the controller's memory. The closing bracket in the pattern
    // matters: the list must hold threshold 1 and nothing else.
    markedBeforeTheSave = saves().GetString(Prefs::LobbyData).find("\"takedItems\":[1]") != std::string::npos;
    EXPECT_TRUE(markedBeforeTheSave);
    EXPECT_EQ(saves().GetInt(Prefs::Points), coins + 10);
    window.Take(window.rewardsList[1]);
    EXPECT_EQ(Taken(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(controller->IsCanGetGloryRoad(*lobbyData));  // the ticket step no longer keeps the badge lit
}

// The lobby world's totem: lit while a reached step waits; its board listeners go with it.
TEST_F(GloryRoadTest, TheTotemsMarkShowsWhileAGloryRoadRewardWaits) {
    ASSERT_GE(Army(2), 2);
    Lobby_UIGloryRoadWindow& window = Open(Steps({1, 2}));
    (void)window.Show();
    platform::GameObject& object = world().CreateObject("LobbyTotem");
    auto* totem = object.AddComponent<Lobby::Lobby_TotemManager>();
    platform::GameObject& mark = world().CreateObject("LobbyTotemMark");
    totem->icon = &mark;
    // Counted after the window is shown and before the totem's Init, so the window's own listeners
    // belong to the baseline and only the totem's can make a difference.
    const std::size_t merges = board->OnMerge.Count();
    totem->Init(*controller, lobbyData);
    board->OnMerge.Raise();
    EXPECT_TRUE(mark.activeSelf());
    // No merge is raised after these takes, so the mark has to go out in answer to the takes
    // themselves.
    window.Take(window.rewardsList[0]);
    window.Take(window.rewardsList[1]);
    EXPECT_FALSE(mark.activeSelf()) << "every step taken";
    platform::Destroy(&object);
    // The listener count is compared after a step, once the destruction has gone through. A
    // listener left behind would be called on the next merge for a totem that is gone.
    world().Step(1.0f / 60);
    EXPECT_EQ(board->OnMerge.Count(), merges);
}

TEST_F(GloryRoadTest, AChestStepIsGrantedAndMarkedBeforeItsRevealOpens) {
    (void)Army(1);
    std::vector<ProgressionReward> steps = Steps({1});
    // The assignment replaces the whole step, threshold included, so `scores` has to be set again.
    steps[0] = ProgressionReward(lobbyData->allChests.front());
    steps[0].scores = 1;
    Lobby_UIGloryRoadWindow& window = Open(steps);
    const int coins = saves().GetInt(Prefs::Points);
    window.Take(window.rewardsList[0]);
    EXPECT_EQ(Taken(), std::vector<int>{1});
    // Only a rise is checked, because the amount comes from the chest's own data and not from the
    // 10 coins of Steps().
    EXPECT_GT(saves().GetInt(Prefs::Points), coins);
    EXPECT_NE(saves().GetString(Prefs::LobbyData).find("\"takedItems\":[1]"), std::string::npos);
    EXPECT_TRUE(Lobby::Lobby_ChestOpener::Instance->IsShowing());
}

// Steps 0 and 1 share threshold 1, so both report the first index that has it, 0. The chest at
// threshold 2 reports its own index, 2. That gives "0 0 2".
TEST_F(GloryRoadTest, ATakeReportsItsClaimNumberedByTheFirstAuthoredStepOfItsThreshold) {
    // Built before Open(), which hands `reports` to the controller's Init. The controller has not
    // been initialised yet, so Open() keeps this one and the reports stay on its object.
    lobby_testing::ClaimReports claims(world(), controller->gameObject());
    reports = claims.reports;
    (void)Army(2);
    std::vector<ProgressionReward> steps = Steps({1, 1, 2});
    steps[2] = ProgressionReward(lobbyData->allChests.front());
    steps[2].scores = 2;
    Lobby_UIGloryRoadWindow& window = Open(steps);
    // The chest step reports when it is granted, before its reveal.
    for (int i : {0, 1, 2}) window.Take(window.rewardsList[static_cast<std::size_t>(i)]);
    EXPECT_EQ(claims.Numbers("claim_gloryroad"), "0 0 2");
}

// One level short of the opening level the main holder is hidden, the locked text names the level
// needed, and no step items are built.
TEST_F(GloryRoadTest, BeforeItsLevelOnlyTheLockedTextShowsAndWithoutABoardThePowerIsZero) {
    (void)saves().SetPref(Prefs::CompletedLevels, Constants::LobbyGloryWindowOpenLevel - 1);
    Lobby_UIGloryRoadWindow& window = Open(Steps({10}));
    EXPECT_FALSE(window.mainWindowHolder->activeSelf());
    EXPECT_NE(window.reachToOpen->text().find(std::to_string(Constants::LobbyGloryWindowOpenLevel)), std::string::npos);
    EXPECT_TRUE(window.items.empty());
    // With the board destroyed the score falls back to 0 and leaves a line in the log.
    platform::Destroy(&board->gameObject());
    world().Step(1.0f / 60);
    EXPECT_EQ(window.GetCurrentScores(), 0);
    EXPECT_TRUE(world().log().Contains("no merge board"));
}

// Neighbouring items lie half a height apart, so item 3 sits at 3 * 0.5 = 1.5 heights. Indices 0
// to 2 leave the scroll at 0, and index 4 moves it below 0.
TEST_F(GloryRoadTest, StepsOverlapByHalfAndTheScrollKeepsTheFirstThreeAtTheTop) {
    (void)Army(1);
    Lobby_UIGloryRoadWindow& window = Open(Steps({100, 200, 300, 400, 500}));
    ASSERT_EQ(window.items.size(), 5u);
    const float h = window.items[0]->ItemRect()->sizeDelta().y;
    EXPECT_FLOAT_EQ(window.items[3]->ItemRect()->anchoredPosition().y, h * 1.5f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window.GetScrollPos(i, 3).y, 0) << i;
    EXPECT_LT(window.GetScrollPos(4, 3).y, 0);
}

TEST_F(GloryRoadTest, ASecondMarkerPlacementWithinItsDelayLeavesTheMarkerOnTheSecondStepWithThePower) {
    const int power = Army(1);
    Lobby_UIGloryRoadWindow& window = Open(Steps({100, 200, 300, 400, 500}));
    (void)window.Show();
    // Lets the placement begun by Show() finish, so that only the two calls below are measured.
    world().StepSeconds(1);
    platform::Transform& marker = window.targetPoint->transform();
    // Measured in world positions, so it does not matter which parents the marker and the end
    // point hang under.
    const auto at = [&](int i) {
        return platform::Vector3::Distance(window.items[static_cast<std::size_t>(i)]->EndPoint()->transform().position(), marker.position());
    };
    window.PlaceMarker(1);
    world().StepSeconds(0.2f);
    window.PlaceMarker(3);
    // A new placement hides the marker at once by scaling it to nothing. It grows back at its new
    // step.
    EXPECT_FLOAT_EQ(marker.localScale().x, 0);
    world().StepSeconds(0.4f);  // the first placement's time has come and gone
    // At this point 0.6 s have passed since the first call and 0.4 s since the second. A first
    // placement still pending would have put the marker on step 1.
    EXPECT_GT(at(1), 1.0f);
    world().StepSeconds(0.6f);
    EXPECT_LT(at(3), 0.01f);
    EXPECT_NEAR(marker.localScale().x, 1, 1e-3f);
    // The label shows the army's power, not the threshold of the step the marker stands on.
    EXPECT_EQ(marker.gameObject().GetComponentInChildren<platform::Text>(true)->text(),
              UI::UIMoneyDisplay::FormatNumberToK(power));
}

// Killed once the take's first write has landed (every later write fails):
// after the restart the step is paid once and cannot be taken again.
TEST_F(GloryRoadTest, AKillAfterTheTakesFirstWriteLeavesTheStepPaidOnceAndTaken) {
    (void)Army(2);
    // If the coins and the mark went out in two writes, only the first would survive, and the
    // restart would find a step paid but still open, or marked but unpaid.
    Lobby_UIGloryRoadWindow& window = Open(Steps({1, 500}));
    const int coins = saves().GetInt(Prefs::Points);
    // Runs once a write is done, so the first write lands and the files refuse those after it.
    saves().WhenWritten([this](bool) { world().files().SetFailWrites(true); });
    window.Take(window.rewardsList[0]);
    world().Step(1.0f / 60);
    // `window` and `controller` belong to the world that ends here. Only the plain `coins` value
    // is carried over.
    Restart();
    auto* again = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    again->Init(root->main.saves.get(), lobbyData.get(), nullptr);
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + 10);
    EXPECT_TRUE(again->Data().gloryToRoadData.HaveItem(1));
}

// No window is opened after the restart, so the checks see just what the controller's Init reads
// back: threshold 1 taken, threshold 2 not.
TEST_F(GloryRoadTest, AfterARestartATakenStepStaysTakenAndAReachedOneTakeable) {
    (void)Army(2);
    Lobby_UIGloryRoadWindow& window = Open(Steps({1, 2, 500}));
    window.Take(window.rewardsList[0]);
    // The game closes here: a new world reads the files.
    Restart();
    auto config = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    // Open() changed the steps of the earlier config object only, so the one fetched after the
    // restart needs them again.
    config->gloryRoadRewards = Steps({1, 2, 500});
    auto* again = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    again->Init(root->main.saves.get(), config.get(), nullptr);
    const auto& road = again->Data().gloryToRoadData;
    EXPECT_TRUE(road.HaveItem(1));
    EXPECT_FALSE(road.HaveItem(2));
}

}  // namespace
