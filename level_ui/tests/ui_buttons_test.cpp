// The start of the fight from the merge phase.
#include "battle/merge/merger.h"
#include "framework/camera/camera_follow.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/controls/ui_buttons.h"
#include "lobby/lobby_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace {

using Keldrath_Game::UI::UIButtons;

class UIButtonsTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The lobby manager component in this scene is what lets the first test see the lobby as
        // loaded; the other two scenes hold plain objects.
        world().scenes().Register("LobbyTab", [](platform::Scene& scene) {
            scene.CreateObject("Lobby").AddComponent<Lobby::Lobby_Manager>();
        });
        world().scenes().Register("HeroPreview", [](platform::Scene& scene) { scene.CreateObject("Preview"); });
        world().scenes().Register("ArenaView", [](platform::Scene& scene) { scene.CreateObject("Arena"); });
    }
};

// One press acts in stages: the game-wide stage and the merge board change inside the call, the
// level's own stage on the next frame, and the scenes go over the following frames. The checks
// follow that order.
TEST_F(UIButtonsTest, StartMovesToTheFightAndUnloadsOnlyTheLoadedLobbyScenes) {
    LoadLevelScene("Level 1");
    world().scenes().LoadScene("LobbyTab", platform::LoadSceneMode::Additive);
    world().scenes().LoadScene("HeroPreview", platform::LoadSceneMode::Additive);
    // The lobby manager must be up before the press, or the test would run the no-lobby case
    // instead.
    world().StepFrames(2);
    ASSERT_TRUE(Lobby::Lobby_Manager::IsLoaded());
    LevelManager* level = GameManager::CurrentLevel.get();
    ASSERT_NE(level, nullptr);

    auto* board = Keldrath_Game::Merger::Instance.get();
    ASSERT_NE(board, nullptr);
    auto* buttons = world().scenes().GetActiveScene()->CreateObject("Buttons").AddComponent<UIButtons>();
    int battles = 0;
    level->StartBattle.Add([&] { ++battles; });
    buttons->StartGame();
    EXPECT_EQ(GameManager::GameStage, Stage::Game);
    // The level's own stage still reads Merge right after the press; it turns to Game only with
    // the single step further down.
    EXPECT_EQ(level->gameStage, LevelManager::GameStage::Merge);
    EXPECT_FALSE(board->enabled());
    buttons->StartGame();  // a double tap starts nothing twice
    EXPECT_EQ(battles, 1);
    ASSERT_NE(Template::CameraFollow::Instance.get(), nullptr);
    EXPECT_EQ(Template::CameraFollow::Instance->GetMode(), Template::CameraFollow::CameraMode::PlayerGlobalView);

    world().Step(flow_testing::kFrame);
    EXPECT_EQ(level->gameStage, LevelManager::GameStage::Game);
    // Unloading is not finished within the call, so the test polls with a limit. HeroPreview is
    // checked without a further wait, so it has to be gone by the time LobbyTab is.
    ASSERT_TRUE(StepUntil([&] { return !world().scenes().IsLoaded("LobbyTab"); }, 10));
    EXPECT_FALSE(world().scenes().IsLoaded("HeroPreview"));
    EXPECT_TRUE(world().scenes().IsLoaded("Level 1"));
}

// The counterpart of the test above: no lobby manager exists, so an additively loaded scene must
// survive the press while the stage still moves to Game.
TEST_F(UIButtonsTest, WithoutALobbyNothingIsUnloaded) {
    LoadLevelScene("Level 1");
    world().scenes().LoadScene("ArenaView", platform::LoadSceneMode::Additive);
    world().StepFrames(1);
    auto* buttons = world().scenes().GetActiveScene()->CreateObject("Buttons").AddComponent<UIButtons>();
    buttons->StartGame();
    // Leaves time for a wrongly requested unload to show before the check.
    world().StepFrames(3);
    EXPECT_TRUE(world().scenes().IsLoaded("ArenaView"));
    EXPECT_EQ(GameManager::GameStage, Stage::Game);
}

}  // namespace
