// The level's tab bar by the completed levels and the state the level opens
// in: the scenes it adds, the first tab, the locked tabs, the presses it
// takes, and its canvas only over the lobby and the merge phase.
#include "content/tests/fight_fixture.h"

#include <cmath>

#include "framework/levels/levels_regions_data.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using Keldrath_Game::UI::UIBottomPanel;

class TabBarTest : public FightTest {};

// Each row: the completed levels and what else holds when the level loads.
// The skins tab opens first only on a later bar over the lobby with bricks
// held, and then not at 13, nor under the won chest's pop-up, nor when a
// lent hero's offer is due; the region choice shows the map and takes no press.
TEST_F(TabBarTest, ScenesFirstTabLocksAndPressesByWhatHolds) {
    struct Row {
        int completed;
        bool regionChoice, bricks, laterBar, popUp, oneTry;
        int firstTab;
    };
    constexpr int B = UIBottomPanel::BATTLE_INDEX, S = UIBottomPanel::SKINS_INDEX, M = UIBottomPanel::MAP_INDEX;
    const Row rows[] = {
        {5, false, false, false, false, false, B},  {6, false, false, false, false, false, B},
        {7, false, false, false, false, false, B},  {12, false, false, false, false, false, B},
        {13, false, false, false, false, false, B}, {5, false, true, true, false, false, B},
        {6, false, true, true, false, false, B},    {7, false, true, true, false, false, S},
        {12, false, true, true, false, false, S},   {13, false, true, true, false, false, B},
        {12, false, true, false, false, false, B},  {12, false, true, true, true, false, B},
        {12, false, true, true, false, true, B},    {12, false, false, true, false, false, B},
        {12, true, true, true, false, false, M},    {5, true, false, false, false, false, M},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "completed " << row.completed << (row.regionChoice ? ", region choice" : "")
                                        << (row.bricks ? ", bricks" : "") << (row.laterBar ? ", later bar" : "")
                                        << (row.popUp ? ", pop-up" : "") << (row.oneTry ? ", one-try offer" : ""));
        TearDown();
        SetUp();
        saves().SetPref(Prefs::CompletedLevels, row.completed);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        // "Level 3" after "Level 2": no boss before or at it, so skins may open.
        auto& plan = root->main.levelsData->data;
        plan.curLevelNumber = 2;
        if (row.regionChoice) {
            plan.finishRegion = true;
            plan.curLevelNumber = root->main.levelsData->GetRegionData().LevelsCount();
        }
        (void)saves().SetPref(Prefs::MapData, Keldrath_Game::Scriptable::LevelsRegionsData::MapDataToJson(plan));
        if (row.bricks) saves().SetPref(Prefs::PlayerBuildSkins, R"({"lastBuildSkin":-1,"bricksCount":3,"builds":[]})");
        if (row.oneTry)  // lent on the level before, hero 1 not owned
            saves().SetPref(Prefs::HeroesData,
                            R"({"playerHeroes":[],"selectedHeroID":-1,"oneTryHero":{"level":)" +
                                std::to_string(row.completed - 1) + R"(,"id":1},"levelsHeroOwned":[],"tutorial":false})");
        UIBottomPanel::IsFirstEnter = !row.laterBar;
        if (row.popUp) {
            platform::GameObject& o = world().CreateObject("GetTimeChestAnimateWindow");
            const Lobby::Lobby_ChestSO chest(1, Lobby::ProgressionReward::EChestType::Wood, "Wood");
            o.AddComponent<::UI::GetTimeChestAnimateWindow>()->Init(chest, Lobby::Lobby_LobbyDataSO{});
        }
        // A match played: the arena tab's first press no longer goes straight into one.
        saves().SetPref(Prefs::ArenaData, PrefValue(std::string(R"({"roundsPlayed":1})")));
        world().scenes().LoadScene("Level 3");
        ASSERT_TRUE(StepUntil([] { return UIBottomPanel::Instance && UIBottomPanel::Instance->IsInited(); }, 300));
        world().StepSeconds(0.5f);
        UIBottomPanel& bar = *UIBottomPanel::Instance;
        const bool lobby = !row.regionChoice && row.completed >= 6;
        EXPECT_EQ(world().scenes().IsLoaded("LobbyTab"), lobby);
        EXPECT_TRUE(world().scenes().IsLoaded("MAP"));
        EXPECT_EQ(GameManager::GameStage, lobby ? GameStage::Lobby : GameStage::StartWait);
        EXPECT_EQ(bar.ActiveTabIndex(), row.firstTab);
        EXPECT_EQ(bar.PanelOpenSkins(), row.firstTab == S);
        // Before the lobby the merge phase has moved the bar away; the region choice has it off.
        EXPECT_EQ(bar.canvas->enabled(), lobby);
        if (lobby) {
            EXPECT_EQ(bar.skinsIcon->sprite == bar.lockSprite, row.completed < 7);
            EXPECT_EQ(bar.arenaIcon->sprite == bar.lockSprite, row.completed < 13);
        }
        // Before the lobby the merge phase is what the level's camera shows.
        if (!lobby && !row.regionChoice) { EXPECT_TRUE(GameManager::Camera && GameManager::Camera->enabled()); }
        const bool presses = !row.regionChoice;
        bar.TabPressed(UIBottomPanel::SHOP_INDEX);
        EXPECT_EQ(bar.ActiveTabIndex() == UIBottomPanel::SHOP_INDEX, presses);
        bar.TabPressed(S);
        EXPECT_EQ(bar.ActiveTabIndex() == S, presses && row.completed >= 7);
        bar.TabPressed(UIBottomPanel::ARENA_INDEX);
        EXPECT_EQ(bar.ActiveTabIndex() == UIBottomPanel::ARENA_INDEX, presses && row.completed >= 13);
        bar.TabPressed(7);  // outside the bar: ignored
        bar.TabPressed(B);
        EXPECT_EQ(bar.ActiveTabIndex(), presses ? B : row.firstTab);
    }
}

// While the map shows, the battle tab's icon pulses 2 s after the press and every 2.5 s; pressing the
// battle tab ends the pulse and grows its icon as a chosen tab's.
TEST_F(TabBarTest, TheBattleTabPulsesWhileTheMapShows) {
    saves().SetPref(Prefs::CompletedLevels, 7);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    world().scenes().LoadScene("Level 3");
    ASSERT_TRUE(StepUntil([] { return UIBottomPanel::Instance && UIBottomPanel::Instance->IsInited(); }, 300));
    world().StepSeconds(0.5f);
    UIBottomPanel& bar = *UIBottomPanel::Instance;
    ASSERT_EQ(bar.ActiveTabIndex(), UIBottomPanel::BATTLE_INDEX);
    platform::Transform& icon = bar._tabs[UIBottomPanel::BATTLE_INDEX]._iconRect->transform();
    const float chosen = icon.localScale().x;
    bar.TabPressed(UIBottomPanel::MAP_INDEX);
    ASSERT_TRUE(bar.MapIsOpened());
    constexpr float kSettle = 0.5f;
    world().StepSeconds(kSettle);
    const float rest = icon.localScale().x;
    EXPECT_LT(rest, chosen);
    bool pulsed[2] = {false, false};
    int outside = 0;
    for (float t = kSettle; t < 5.5f; t += fight_testing::kFrame) {
        world().Step(fight_testing::kFrame);
        if (std::abs(icon.localScale().x - rest) < 1e-4f) continue;
        if (t > 1.95f && t < 2.6f) pulsed[0] = true;
        else if (t > 4.45f && t < 5.1f) pulsed[1] = true;
        else ++outside;
    }
    EXPECT_TRUE(pulsed[0] && pulsed[1]);
    EXPECT_EQ(outside, 0);
    bar.TabPressed(UIBottomPanel::BATTLE_INDEX);
    world().StepSeconds(3.0f);
    EXPECT_NEAR(icon.localScale().x, chosen, 1e-4f);
}

TEST_F(TabBarTest, TheBarGoesWithTheFight) {
    saves().SetPref(Prefs::CompletedLevels, 7);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    StartLevel("Level 3");
    UIBottomPanel* bar = UIBottomPanel::Instance.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->canvas);
    EXPECT_FALSE(bar->canvas->enabled());
    bar->TabPressed(UIBottomPanel::MAGIC_INDEX);
    EXPECT_EQ(bar->ActiveTabIndex(), UIBottomPanel::BATTLE_INDEX) << "no press while the bar is away";
}

}  // namespace
