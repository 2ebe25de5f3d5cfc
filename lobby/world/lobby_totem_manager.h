#pragma once

#include <memory>

#include "platform/core/event.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {
class Merger;
}

namespace Lobby {

class Lobby_DataController;
class Lobby_LobbyDataSO;

// The lobby world's totem: its mark shows while a glory road reward can be taken.
class Lobby_TotemManager : public platform::Component {
public:
    platform::Ref<platform::GameObject> icon;

    // Follows the glory road once its window is open for the player.
    void Init(Lobby_DataController& dataController, std::shared_ptr<const Lobby_LobbyDataSO> lobbyData);
    void UpdateTotem();

    void OnDestroy() override;

private:
    platform::Ref<Lobby_DataController> dataController_;
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyData_;
    // The level's board outlives the lobby's world: its listeners go with the totem.
    platform::Ref<Keldrath_Game::Merger> board_;
    platform::ListenerId merged_ = 0, bought_ = 0, stored_ = 0;
};

}  // namespace Lobby
