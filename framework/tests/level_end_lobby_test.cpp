// Moving the view between the lobby scene over the level and the battle.
#include "flow_fixture.h"
#include "framework/level_end/ui_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Template::Managers::UIManager;

// Fixture that teaches the world how to build a small lobby scene. SetUp only registers it: a test
// that wants a lobby must load "LobbyTab" itself, and one that does not load it plays a level
// without a lobby.
class LevelEndLobbyTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The builder runs when the scene is loaded and makes just what the move touches: the
        // manager, its camera, and a UI manager with one canvas.
        world().scenes().Register("LobbyTab", [](platform::Scene& scene) {
            platform::GameObject& root = scene.CreateObject("Lobby");
            auto* manager = root.AddComponent<Lobby::Lobby_Manager>();
            manager->lobbyCamera = scene.CreateObject("LobbyCamera").AddComponent<platform::Camera>();
            manager->lobbyUIManager = root.AddComponent<Lobby::Lobby_UIManager>();
            manager->lobbyUIManager->canvases.emplace_back(
                scene.CreateObject("LobbyCanvas").AddComponent<platform::Canvas>());
        });
    }
};

TEST_F(LevelEndLobbyTest, LobbyAndBattleTakeTurnsWithTheirCamerasScreensAndStage) {
    LoadLevelScene("Level 1");
    // Loaded additively so that Level 1 and its UIManager stay alive under the lobby; the test
    // needs both scenes at once.
    world().scenes().LoadScene("LobbyTab", platform::LoadSceneMode::Additive);
    world().StepFrames(2);
    UIManager* ui = UIManager::Instance.get();
    ASSERT_NE(ui, nullptr);
    // With an empty list the loops over it below would pass without checking anything.
    ASSERT_FALSE(ui->disabledOnLobbyView.empty());
    auto* lobbyUI = Lobby::Lobby_Manager::LobbyUIManager();
    ASSERT_NE(lobbyUI, nullptr);

    ui->MoveToLobby();
    EXPECT_EQ(GameManager::GameStage, Stage::Lobby);
    EXPECT_EQ(ActiveSceneName(), "LobbyTab");
    EXPECT_TRUE(Lobby::Lobby_Manager::LobbyCamera()->enabled());
    EXPECT_FALSE(GameManager::Camera->enabled());
    EXPECT_TRUE(lobbyUI->canvases.front()->enabled());
    for (auto& o : ui->disabledOnLobbyView) EXPECT_FALSE(o->activeSelf());

    // The lobby's start-battle button brings the level back.
    lobbyUI->StartBattle();
    // The battle returns in its waiting stage, and each switch checked above must be turned the
    // other way round.
    EXPECT_EQ(GameManager::GameStage, Stage::StartWait);
    EXPECT_EQ(ActiveSceneName(), "Level 1");
    EXPECT_FALSE(Lobby::Lobby_Manager::LobbyCamera()->enabled());
    EXPECT_TRUE(GameManager::Camera->enabled());
    EXPECT_FALSE(lobbyUI->canvases.front()->enabled());
    for (auto& o : ui->disabledOnLobbyView) EXPECT_TRUE(o->activeSelf());
}

// The lobby scene is registered but not loaded here, so MoveToLobby has nowhere to go and must
// leave both the stage and the active scene alone.
TEST_F(LevelEndLobbyTest, WithoutALobbyTheLevelStaysInItsStage) {
    LoadLevelScene("Level 1");
    const Stage before = GameManager::GameStage;
    UIManager::Instance->MoveToLobby();
    EXPECT_EQ(GameManager::GameStage, before);
    EXPECT_EQ(ActiveSceneName(), "Level 1");
}

}  // namespace
