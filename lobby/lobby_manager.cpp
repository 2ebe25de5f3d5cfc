/*
 * Boots the lobby scene and gives the rest of the game static access to it. Awake readies the data
 * controller first, then the world's parts, then the hub, because the later ones take the
 * controller or an earlier part as an argument. The hub also needs the quests manager, so a
 * coroutine starts it when that does not exist yet. Start then makes the lobby's scene the active
 * one and may move the level's screens over. The static getters all read through Instance and give
 * null while no lobby is loaded.
 */
#include "lobby/lobby_manager.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "lobby/analytics/lobby_analytics_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/income/lobby_coins_animator.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/income/lobby_ui_chest_window.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/quests_manager.h"
#include "lobby/world/lobby_archers_manager.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "lobby/world/lobby_selection_manager.h"
#include "lobby/world/lobby_totem_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace Lobby {

KELDRATH_STATIC_RESET(Lobby_Manager) { Lobby_Manager::Instance = nullptr; }

void Lobby_Manager::Awake() {
    Instance = this;
    if (!gameData) gameData = Template::Managers::GameManager::GameData;
    if (Lobby_DataController* data = dataController.get()) {
        auto* saves = gameData ? gameData->main.saves.get() : nullptr;
        // An empty lobbyData name falls back to "LobbyData". Without game data both the saves and
        // the config go to Init as null.
        auto config = gameData ? Lobby_LobbyDataSO::Get(gameData->main.lobbyData.empty() ? "LobbyData"
                                                                                          : gameData->main.lobbyData)
                               : nullptr;
        data->Init(saves, config.get(), analyticsManager.get());
    }
    InitWorld();
    // The hub waits for the level's quests.
    if (QuestsSystem::QuestsManager::Instance) {
        // Init takes the controller by reference, so a lobby without one leaves its hub unstarted.
        if (auto* hub = lobbyUIManager.get(); hub && dataController)
            hub->Init(*dataController, gameData, QuestsSystem::QuestsManager::Instance.get());
    } else {
        StartCoroutine(InitHubWhenQuestsExist());
    }
    if (Lobby_DataController* data = dataController.get()) data->DisableFirstEnter();
}

void Lobby_Manager::InitWorld() {
    Lobby_DataController* data = dataController.get();
    // Without a controller nothing of the world starts, not even the arrows pool, whose own Init
    // takes no data.
    if (!data) return;
    if (Lobby_ArrowsPool* arrows = arrowsPool.get()) arrows->Init();
    if (Lobby_CoinsManager* chest = coinsManager.get()) {
        chest->Init(*data, gameData);
        // The figure and the window are handed the chest, so it is initialised before them, and
        // both are skipped when there is no coins manager.
        if (Lobby_CoinsAnimator* figure = coinsAnimator.get()) figure->Init(*chest);
        if (Lobby_UIChestWindow* window = incomeChestWindow.get()) window->Init(*chest);
    }
    if (Lobby_TotemManager* totem = totemManager.get())
        totem->Init(*data, gameData ? Lobby_LobbyDataSO::Get(gameData->main.lobbyData.empty() ? "LobbyData"
                                                                                           : gameData->main.lobbyData)
                                    : nullptr);
    if (Lobby_SelectionManager* selection = selectionManager.get()) {
        selection->Init();
        if (Lobby_UIManager* hub = lobbyUIManager.get())
            selection->OnSelectItem.Add(hub, [ref = platform::Ref<Lobby_UIManager>(hub)](platform::GameObject* picked) {
                // The hub is captured as a Ref and tested at each pick, so a pick that arrives
                // once the Ref is empty does nothing.
                if (ref) ref->SelectItem(picked);
            });
    }
    // Last, since the archers are handed the chest and the arrows pool initialised above. Either
    // pointer may be null here when that part is absent.
    if (Lobby_ArchersManager* archers = archersManager.get()) archers->Init(coinsManager.get(), arrowsPool.get());
}

platform::Routine Lobby_Manager::InitHubWhenQuestsExist() {
    while (!QuestsSystem::QuestsManager::Instance) co_await platform::NextFrame();
    // Frames have passed since Awake, so the references are tested again. IsInited() keeps a hub
    // that was started meanwhile from running Init twice, which would add its listeners a second
    // time.
    if (auto* hub = lobbyUIManager.get(); hub && dataController && !hub->IsInited())
        hub->Init(*dataController, gameData, QuestsSystem::QuestsManager::Instance.get());
}

void Lobby_Manager::Start() {
    if (platform::Scene* scene = LobbyScene()) world().scenes().SetActiveScene(scene);
    // The level waits in the lobby stage: the lobby's camera and screens take over from it.
    using Template::Managers::GameManager;
    // A lobby loaded during any other stage leaves the level's screens as they are.
    if (GameManager::GameStage == Template::Managers::GameStage::Lobby)
        if (auto* screens = Template::Managers::UIManager::Instance.get()) screens->MoveToLobby();
}

void Lobby_Manager::OnDestroy() {
    // Only the current lobby clears the reference: if a newer one has already set Instance in its
    // Awake, the old one's end must not erase it.
    if (Instance.get() == this) Instance = nullptr;
}

platform::Camera* Lobby_Manager::LobbyCamera() noexcept { return Instance ? Instance->lobbyCamera.get() : nullptr; }

Lobby_UIManager* Lobby_Manager::LobbyUIManager() noexcept {
    return Instance ? Instance->lobbyUIManager.get() : nullptr;
}

// Null in two cases: no lobby is loaded, or the loaded one has no controller. The hub's chest
// calls then use a controller on their own object.
Lobby_DataController* Lobby_Manager::GetLobby_DataController() noexcept {
    return Instance ? Instance->dataController.get() : nullptr;
}

platform::Scene* Lobby_Manager::LobbyScene() noexcept {
    return Instance ? Instance->transform().root().gameObject().scene() : nullptr;
}

platform::Light* Lobby_Manager::Sun() noexcept { return Instance ? Instance->sun.get() : nullptr; }

Lobby_CoinsManager* Lobby_Manager::CoinsManager() noexcept { return Instance ? Instance->coinsManager.get() : nullptr; }

}  // namespace Lobby
