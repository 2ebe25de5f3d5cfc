// The level's tab bar by the completed levels: the lobby scene it adds, the
// first tab, the presses it takes, and its canvas only over the lobby and
// the merge phase.
#include "content/tests/fight_fixture.h"

#include "lobby/ui/ui_bottom_panel.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using Keldrath_Game::UI::UIBottomPanel;

class TabBarTest : public FightTest {};

TEST_F(TabBarTest, ScenesFirstTabAndPressesByTheCompletedLevels) {
    struct Row {
        int completed;
        bool lobby, skins, arena;  // the lobby loaded; the skins and arena presses taken
    };
    for (const Row row : {Row{5, false, false, false}, Row{6, true, false, false}, Row{7, true, true, false},
                          Row{12, true, true, false}, Row{13, true, true, true}}) {
        SCOPED_TRACE(row.completed);
        TearDown();
        SetUp();
        saves().SetPref(Prefs::CompletedLevels, row.completed);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level 3");
        ASSERT_TRUE(StepUntil([] { return UIBottomPanel::Instance && UIBottomPanel::Instance->IsInited(); }, 300));
        world().StepSeconds(0.5f);
        UIBottomPanel& bar = *UIBottomPanel::Instance;
        EXPECT_EQ(world().scenes().IsLoaded("LobbyTab"), row.lobby);
        EXPECT_EQ(GameManager::GameStage, row.lobby ? GameStage::Lobby : GameStage::StartWait);
        EXPECT_EQ(bar.ActiveTabIndex(), UIBottomPanel::BATTLE_INDEX);
        // Before the lobby the merge phase is what the level's camera shows.
        if (!row.lobby) { EXPECT_TRUE(GameManager::Camera && GameManager::Camera->enabled()); }
        bar.TabPressed(UIBottomPanel::SKINS_INDEX);
        EXPECT_EQ(bar.ActiveTabIndex() == UIBottomPanel::SKINS_INDEX, row.skins);
        bar.TabPressed(UIBottomPanel::ARENA_INDEX);
        EXPECT_EQ(bar.ActiveTabIndex() == UIBottomPanel::ARENA_INDEX, row.arena);
        bar.TabPressed(7);  // outside the bar: ignored
        bar.TabPressed(UIBottomPanel::BATTLE_INDEX);
        EXPECT_EQ(bar.ActiveTabIndex(), UIBottomPanel::BATTLE_INDEX);
    }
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
