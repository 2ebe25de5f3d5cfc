#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
class Scene;
}  // namespace platform

namespace Lobby {

class Lobby_DataController;
class Lobby_UIManager;

// The lobby scene's root; the rest of the game reaches the lobby through its statics.
class Lobby_Manager : public platform::Component {
public:
    static inline platform::Ref<Lobby_Manager> Instance;

    // Authored.
    platform::Ref<platform::Camera> lobbyCamera;
    platform::Ref<Lobby_UIManager> lobbyUIManager;
    platform::Ref<Lobby_DataController> dataController;

    [[nodiscard]] static bool IsLoaded() noexcept { return static_cast<bool>(Instance); }
    [[nodiscard]] static platform::Camera* LobbyCamera() noexcept;
    [[nodiscard]] static Lobby_UIManager* LobbyUIManager() noexcept;
    [[nodiscard]] static Lobby_DataController* GetLobby_DataController() noexcept;
    [[nodiscard]] static platform::Scene* LobbyScene() noexcept;

    void Awake() override;
};

}  // namespace Lobby
