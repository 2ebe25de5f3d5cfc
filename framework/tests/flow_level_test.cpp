// A level scene run through its stages to a win or a loss, and the scene
// changes after it: restart and next level.
#include <string>
#include <vector>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/units/arrowman.h"
#include "flow_fixture.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/level_end/ui_manager.h"
#include "framework/particles/global_particles_pool.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::BastionMans;

// Plays a level from battle start to win or loss by taking archers off a side directly, with no
// shots fired. StartBattle brings the level into the Game stage and begins counting EndGame events
// in ends; KillAll then empties one army, and the test steps the world so that delayed checks can
// run. Results are read from the last sent data, the screens, the active scene and the saves.
// Saved values are checked in two places: through saves() for what is in memory, and through
// FileText for what has reached the disk.
class FlowLevelTest : public FlowTest {
protected:
    // Into the battle as the start button does it.
    LevelManager& StartBattle(const std::string& scene = "Level 1") {
        LoadLevelScene(scene);
        LevelManager& level = *GameManager::CurrentLevel.get();
        GameManager::Instance->GameStateChange(Stage::StartWait);
        level.InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        ends = 0;
        GameManager::EndGame.Add([this] { ++ends; });
        return level;
    }
    // Takes the last archer again on each pass instead of iterating, because RemoveMan changes the
    // list being walked. The loop ends when the list is empty, so a side without archers is left
    // as it is.
    static void KillAll(BastionMans& side) {
        while (!side.Arrowmans.empty()) side.RemoveMan(side.Arrowmans.back().get());
    }
    std::string FileText() {
        // A file that can't be read gives an empty text. A search for a number then finds nothing,
        // just as it does in a file that lacks the number.
        return world().files().ReadText(world().files().DataPath() + "/Save.json").value_or("");
    }
    int ends = 0;
};

TEST_F(FlowLevelTest, LastEnemyDownWinsAfterTheTurnChangeCheck) {
    LevelManager& level = StartBattle();
    int turnChanges = 0;
    level.OnChangeTurn.Add([&] { ++turnChanges; });
    KillAll(*Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->GetMans());
    // The two steps bracket the delay before the win: nothing has ended after 0.9 s, and the end
    // has come after 0.9 + 0.2 = 1.1 s. The turn event falls inside the first step, before the win
    // is decided.
    world().StepSeconds(0.9f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(turnChanges, 1);  // the enemy's turn event, turn unchanged
    EXPECT_EQ(level.turn, LevelManager::Turn::Player);
    world().StepSeconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(GameManager::GameStage, Stage::EndWait);
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
}

TEST_F(FlowLevelTest, ReinforcementJoiningOnTheTurnEventKeepsTheFightGoing) {
    LevelManager& level = StartBattle();
    BastionMans& enemy = *Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->GetMans();
    auto& extra = enemy.gameObject().world().CreateObject("Reinforcement");
    Arrowman* newcomer = extra.AddComponent<Arrowman>();
    // The handler runs in the gap between the last kill and the win check, so the check finds one
    // archer where KillAll had left none.
    level.OnChangeTurn.Add([&] {
        if (enemy.Arrowmans.empty()) enemy.AddMan(newcomer);
    });
    KillAll(enemy);
    // Two seconds is well past the 1.1 s a win needs, so a count of 0 means the win was called off
    // and not merely still to come.
    world().StepSeconds(2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(GameManager::GameStage, Stage::Game);
}

TEST_F(FlowLevelTest, ExtraTargetsMustFallTooWhenTheyCount) {
    LevelManager& level = StartBattle();
    auto& enemy = dynamic_cast<Keldrath_Game::Gameplay::Enemy_Bastion&>(
        *Keldrath_Game::Gameplay::Bastion::Of(level.Enemy()));
    enemy.needToKillAdditional = true;
    Arrowman* chest = world().CreateObject("MagicChest").AddComponent<Arrowman>();
    enemy.GetMans()->additionalMans.emplace_back(chest);
    KillAll(*enemy.GetMans());
    world().StepSeconds(2);
    EXPECT_EQ(ends, 0);
    enemy.GetMans()->additionalMans.clear();
    // Clearing the list directly bypasses RemoveMan, so the final check has to be asked for by
    // hand. The same 1.1 s wait then applies as after a last kill.
    enemy.CheckFinal();
    world().StepSeconds(1.1f);
    EXPECT_EQ(ends, 1);
}

TEST_F(FlowLevelTest, LastPlayerArcherDownLosesAtOnceAndALateWinIsIgnored) {
    LevelManager& level = StartBattle();
    KillAll(
        *Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->GetMans());  // a win is pending...
    KillAll(*Keldrath_Game::Gameplay::Bastion::Of(level.Player())
                 ->GetMans());  // ...when the player's side falls
    // No frame has run since the kills, so the loss is reported inside the removal itself. The two
    // seconds below carry the run past the moment when the pending win would have been decided.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(GameManager::Instance->lastSendedData.Result());
    world().StepSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(GameManager::Instance->lastSendedData.Result());
}

TEST_F(FlowLevelTest, LostLevelShowsTheLoseScreenWhoseRestartPaysHalfAndReloads) {
    saves().SetPref(Prefs::Points, 0);
    LevelManager& level = StartBattle();
    // Read before the loss sets multiply to 0.5, so this is the full reward. With points starting
    // at 0, a reward of 15 would leave 15 / 2 = 7 after the restart, as integer division drops the
    // rest.
    const int reward = level.RewardCoins();
    auto* screens = Template::Managers::UIManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    KillAll(*Keldrath_Game::Gameplay::Bastion::Of(level.Player())->GetMans());
    ASSERT_TRUE(screens->deathUI);
    EXPECT_TRUE(screens->deathUI->activeSelf());
    EXPECT_FLOAT_EQ(level.multiply, 0.5f);

    // The reloaded level's driver is a new one once the old one reads null
    // (a new object may be given the old one's address).
    const platform::Ref<GameManager> before = GameManager::Instance;
    auto* restart = screens->deathUI->GetComponentInChildren<platform::Button>();
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(platform::ui::Click(*restart));
    EXPECT_EQ(saves().GetInt(Prefs::Points), reward / 2);
    ASSERT_TRUE(StepUntil([&] { return !before && GameManager::Instance; }, 120));
    EXPECT_EQ(ActiveSceneName(), "Level 1");
}

TEST_F(FlowLevelTest, LossDuringTheWinWaitLeavesTheWinStanding) {
    LevelManager& level = StartBattle();
    auto* screens = Template::Managers::UIManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    KillAll(*Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->GetMans());
    world().StepSeconds(1.1f);
    ASSERT_EQ(ends, 1);
    // Here the win has already been reported, unlike the test where both sides fall before its
    // delay is over. The second fall must neither raise ends to 2 nor switch the result or the
    // screen.
    KillAll(*Keldrath_Game::Gameplay::Bastion::Of(level.Player())
                 ->GetMans());  // a late arrow kills the last archer
    world().StepSeconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
    EXPECT_TRUE(screens->winUI->activeSelf());
    EXPECT_FALSE(screens->deathUI->activeSelf());
}

TEST_F(FlowLevelTest, RestartReloadsTheLevelAndKeepsUnsavedChangesInMemoryOnly) {
    StartBattle();
    const platform::Ref<GameManager> before = GameManager::Instance;
    // A number unlikely to occur in the save otherwise, since the file is searched as plain text
    // further down.
    saves().SetPref(Prefs::Points, 4242);
    GameManager::Restart();
    ASSERT_TRUE(StepUntil([&] { return !before && GameManager::Instance; }, 120));
    EXPECT_EQ(ActiveSceneName(), "Level 1");
    EXPECT_EQ(saves().GetInt(Prefs::Points), 4242);
    EXPECT_EQ(FileText().find("4242"), std::string::npos);
    // The level's tab bar takes it back to the merge phase (fewer than six levels done).
    world().StepFrames(2);
    EXPECT_EQ(GameManager::GameStage, Stage::StartWait);
}

TEST_F(FlowLevelTest, NextLevelWritesTheSaveAndLoadsTheNextLevelOnce) {
    StartBattle();
    int loads = 0;
    world().scenes().sceneLoaded.Add([&](platform::Scene& s, platform::LoadSceneMode) {
        if (s.name() == "Level 2") ++loads;
    });
    // No win is played in this test, so the plan is moved on by hand before NextLevel is called.
    plan().AddLevel();
    saves().SetPref(Prefs::Points, 555);
    platform::Ref<platform::ParticleSystem> splash = GlobalParticlesPool::GetParticle(PoolType::Water);
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->gameObject().activeSelf());
    GameManager::NextLevel();
    // Shared effects go back to their pool with the level change.
    EXPECT_FALSE(splash->gameObject().activeSelf());
    EXPECT_NE(FileText().find("555"), std::string::npos);
    // A second press while the fade runs must not load the level again.
    GameManager::NextLevel();
    ASSERT_TRUE(StepUntil([&] { return ActiveSceneName() == "Level 2"; }, 120));
    // Leaves time for a second load to show up in the count, and for the old fader to finish,
    // before either is checked.
    world().StepSeconds(1.5f);
    EXPECT_EQ(loads, 1);
    // The old scene's fader faded out in the new scene and is gone.
    EXPECT_EQ(world().FindObjectsOfType<UI::CrossSceneFader>(true).size(), 1u);
}

TEST_F(FlowLevelTest, WonLevelPaysOnTheWinScreenAndNextLoadsTheNextLevelWithTheSaveWritten) {
    saves().SetPref(Prefs::CompletedLevels, 1);  // as the boot leaves it
    saves().SetPref(Prefs::Points, 10);
    LevelManager& level = StartBattle();
    const int reward = level.RewardCoins();
    auto* screens = Template::Managers::UIManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    KillAll(*Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->GetMans());
    ASSERT_TRUE(StepUntil([&] { return screens->winUI && screens->winUI->activeSelf(); }, 300));
    world().Step(flow_testing::kFrame);  // the win screen's first frame pays the level
    EXPECT_EQ(saves().GetInt(Prefs::Points), 10 + reward);
    EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 2);

    ASSERT_TRUE(screens->nextBtn);
    // Activated by hand, so the click does not depend on when the win screen itself would offer
    // the button.
    screens->nextBtn->gameObject().SetActive(true);
    EXPECT_TRUE(platform::ui::Click(*screens->nextBtn.get()));
    ASSERT_TRUE(StepUntil([&] { return ActiveSceneName() == "Level 2"; }, 300));
    const std::string file = FileText();
    EXPECT_NE(file.find(std::to_string(10 + reward)), std::string::npos);
    EXPECT_EQ(GameManager::currentLevelNumber, 2);
}

}  // namespace
