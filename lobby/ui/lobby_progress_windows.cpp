/*
 * Polls each frame until the lobby's data controller is ready and the hub is set, then hands both
 * to the windows, badges and the next-reward widget in one pass. The quests follow in a second
 * stage with its own flag, because their manager can appear later. After that, changes of the
 * lobby data drive the battle pass badge, and Update has nothing left to do.
 */
#include "lobby/ui/lobby_progress_windows.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/chest/lobby_ui_time_chests_window.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/lobby_quests_button_indicator.h"
#include "lobby/quests/lobby_quests_window.h"
#include "lobby/quests/quests_manager.h"
#include "lobby/tracks/lobby_ui_battle_pass_window.h"
#include "lobby/tracks/lobby_ui_glory_road_window.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"

namespace Lobby {

void Lobby_ProgressWindows::Start() {
    platform::SceneManager& scenes = world().scenes();
    // Loaded once at most: a living opener or an already loaded scene skips it, and so does a
    // build without that scene.
    if (!Lobby_ChestOpener::Instance && scenes.Exists(Lobby_ChestOpener::kSceneName) &&
        !scenes.IsLoaded(Lobby_ChestOpener::kSceneName))
        scenes.LoadScene(Lobby_ChestOpener::kSceneName, platform::LoadSceneMode::Additive);
}

void Lobby_ProgressWindows::Update() {
    if (inited_) {
        if (!questsInited_) InitQuests();
        return;
    }
    Lobby_DataController* controller = Lobby_Manager::GetLobby_DataController();
    Lobby_UIManager* lobbyHub = hub.get();
    if (!controller || !controller->IsInited() || !lobbyHub) return;
    // Set before the Init calls, so this block, and with it the listener added below, runs a
    // single time.
    inited_ = true;
    // The running game's data comes first; the stored data object stands in when no game manager
    // has set it yet.
    auto data = Template::Managers::GameManager::GameData;
    if (!data) data = Template::Scriptable::GameDataObject::GetData();
    const auto config = Lobby_LobbyDataSO::Get(data->main.lobbyData.empty() ? "LobbyData" : data->main.lobbyData);
    if (timeChests) timeChests->Init(*controller, *lobbyHub);
    if (battlePass) battlePass->Init(*lobbyHub, *controller, data);
    if (gloryRoad) gloryRoad->Init(*lobbyHub, *controller, data);
    if (timeChestsBadge) timeChestsBadge->Init(*controller);
    if (gloryRoadBadge) gloryRoadBadge->Init(*controller, config);
    if (nextReward) nextReward->Init(*controller, data->main.saves.get());
    controller->OnLobbyDataChanged().Add(this, &Lobby_ProgressWindows::UpdateBattlePassBadge);
    // The listener hears later changes only, so the badge's first state is set by hand.
    UpdateBattlePassBadge();
}

// The quests live in the level scene: their window waits for its manager.
void Lobby_ProgressWindows::InitQuests() {
    Lobby_DataController* controller = Lobby_Manager::GetLobby_DataController();
    QuestsSystem::QuestsManager* manager = QuestsSystem::QuestsManager::Instance.get();
    // Returns without setting the flag, so Update tries again on the next frame.
    if (!controller || !manager || !hub) return;
    questsInited_ = true;
    if (quests) quests->Init(manager, *controller, *hub);
    if (questsBadge) questsBadge->Init(manager, *controller);
}

void Lobby_ProgressWindows::UpdateBattlePassBadge() {
    Lobby_DataController* controller = Lobby_Manager::GetLobby_DataController();
    if (!battlePassBadge || !controller) return;
    auto data = Template::Managers::GameManager::GameData;
    const auto config = Lobby_LobbyDataSO::Get(data && !data->main.lobbyData.empty() ? data->main.lobbyData : "LobbyData");
    // No config counts as nothing to take, which turns the badge off.
    battlePassBadge->SetActive(config && controller->IsCanGetRewardHBattlePass(*config));
}

}  // namespace Lobby
