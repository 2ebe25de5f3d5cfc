#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Camera;
class Light;
class Scene;
}  // namespace platform
namespace Template::Scriptable {
class GameDataObject;
}

namespace Lobby {

class Lobby_AnalyticsManager;
class Lobby_ArchersManager;
class Lobby_ArrowsPool;
class Lobby_CoinsAnimator;
class Lobby_CoinsManager;
class Lobby_DataController;
class Lobby_SelectionManager;
class Lobby_TotemManager;
class Lobby_UIChestWindow;
class Lobby_UIManager;

// The lobby scene's root ("LobbyTab", added over the level by the tab bar):
// it starts the lobby's parts in a fixed order and gives the rest of the
// game static access to the lobby. Parts of the lobby that later work adds
// (the income chest, the totem, the 3D selection, the ambient archers) are
// skipped while absent.
class Lobby_Manager : public platform::Component {
public:
    static inline platform::Ref<Lobby_Manager> Instance;

    // Authored; the running game's data when unset.
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    platform::Ref<platform::Camera> lobbyCamera;
    platform::Ref<platform::Light> sun;
    platform::Ref<Lobby_UIManager> lobbyUIManager;
    platform::Ref<Lobby_DataController> dataController;
    platform::Ref<Lobby_AnalyticsManager> analyticsManager;
    // The world's parts, started in this order after the record: arrows, income chest, totem, selection,
    // archers.
    platform::Ref<Lobby_ArrowsPool> arrowsPool;
    platform::Ref<Lobby_CoinsManager> coinsManager;
    platform::Ref<Lobby_CoinsAnimator> coinsAnimator;
    platform::Ref<Lobby_UIChestWindow> incomeChestWindow;
    platform::Ref<Lobby_TotemManager> totemManager;
    platform::Ref<Lobby_SelectionManager> selectionManager;
    platform::Ref<Lobby_ArchersManager> archersManager;

    [[nodiscard]] static bool IsLoaded() noexcept { return static_cast<bool>(Instance); }
    [[nodiscard]] static platform::Camera* LobbyCamera() noexcept;
    [[nodiscard]] static Lobby_UIManager* LobbyUIManager() noexcept;
    [[nodiscard]] static Lobby_DataController* GetLobby_DataController() noexcept;
    [[nodiscard]] static platform::Scene* LobbyScene() noexcept;
    [[nodiscard]] static platform::Light* Sun() noexcept;
    [[nodiscard]] static Lobby_CoinsManager* CoinsManager() noexcept;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitWorld();
    platform::Routine InitHubWhenQuestsExist();
};

}  // namespace Lobby
