#include "lobby/lobby_manager.h"

#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace Lobby {

KELDRATH_STATIC_RESET(Lobby_Manager) { Lobby_Manager::Instance = nullptr; }

void Lobby_Manager::Awake() { Instance = this; }

platform::Camera* Lobby_Manager::LobbyCamera() noexcept { return Instance ? Instance->lobbyCamera.get() : nullptr; }

Lobby_UIManager* Lobby_Manager::LobbyUIManager() noexcept {
    return Instance ? Instance->lobbyUIManager.get() : nullptr;
}

Lobby_DataController* Lobby_Manager::GetLobby_DataController() noexcept {
    return Instance ? Instance->dataController.get() : nullptr;
}

platform::Scene* Lobby_Manager::LobbyScene() noexcept {
    return Instance ? Instance->transform().root().gameObject().scene() : nullptr;
}

}  // namespace Lobby
