// The battle screen's restart button through the screen.
#include "content/testing/scripted_player.h"
#include "content/tests/fight_fixture.h"
#include "level_ui/controls/ui_restart_button.h"

namespace {

using namespace fight_testing;
using Template::Managers::UIManager;

class RestartButtonTest : public FightTest {
protected:
    // Runs after a failed assertion too, so a replaced link doesn't leak into the next test.
    void TearDown() override {
        UIManager::Links.lobbyLoaded = saved_;
        FightTest::TearDown();
    }
    // Looked up by name on each call, so a scene with a canvas must be loaded first; a missing
    // button would be dereferenced as null.
    platform::Button& Replay() {
        return *GameManager::Canvas->transform().Find(content::kReplayButtonName)->gameObject().GetComponent<platform::Button>();
    }
    // Initialised when the fixture is constructed, before the test body can replace the link.
    std::function<bool()> saved_ = UIManager::Links.lobbyLoaded;
};

TEST_F(RestartButtonTest, UsableInTheFightOrWithTheLobbyNeverAtTheEnd) {
    struct Row {
        GameStage stage;
        bool lobby;
        bool usable;
    };
    // The lobby flag decides only in StartWait and Lobby: Game is usable with either value,
    // EndWait with neither.
    const Row rows[] = {{GameStage::StartWait, false, false}, {GameStage::StartWait, true, true},
                        {GameStage::Game, false, true},       {GameStage::Game, true, true},
                        {GameStage::EndWait, false, false},   {GameStage::EndWait, true, false},
                        {GameStage::Lobby, true, true},       {GameStage::Lobby, false, false}};
    world().scenes().LoadScene("Level 3");
    ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 300));
    EXPECT_FALSE(Replay().enabled());  // the merge screen without the lobby
    for (const Row& row : rows) {
        // Copies the flag, so the link doesn't refer to the loop's row.
        UIManager::Links.lobbyLoaded = [lobby = row.lobby] { return lobby; };
        // Hands the stage straight to the component, so one loaded level serves all the rows.
        Replay().GetComponent<Keldrath_Game::UI::UIRestartButton>()->OnStage(row.stage);
        EXPECT_EQ(Replay().enabled(), row.usable) << static_cast<int>(row.stage) << " lobby " << row.lobby;
    }
}

TEST_F(RestartButtonTest, AnInFightRestartPaysNothing) {
    saves().SetPref(Prefs::Points, 77);
    StartLevel("Level 3");
    EXPECT_TRUE(Replay().enabled());
    // Turns false once the old level is destroyed, which lets the wait below tell the reloaded
    // level from this one.
    platform::Ref<LevelManager> before = GameManager::CurrentLevel.get();
    content::testing::ScriptedPlayer player(world());
    ASSERT_TRUE(player.Tap(content::kReplayButtonName));
    // The save's level loads again from its start.
    ASSERT_TRUE(StepUntil([&] { return !before && GameManager::GameStage == GameStage::StartWait; }, 600));
    EXPECT_EQ(saves().GetInt(Prefs::Points), 77);
}

}  // namespace
