/*
 * Shows or hides the icon by asking the data controller whether a reward can be taken. Init stores
 * the sources and subscribes UpdateTotem to data and board events; each event works the answer out
 * afresh, so their order doesn't matter.
 */
#include "lobby/world/lobby_totem_manager.h"

#include "battle/merge/merger.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "platform/core/game_object.h"

namespace Lobby {

void Lobby_TotemManager::Init(Lobby_DataController& dataController, std::shared_ptr<const Lobby_LobbyDataSO> lobbyData) {
    dataController_ = &dataController;
    lobbyData_ = std::move(lobbyData);
    if (dataController.IsGloryWindowOpened()) {
        dataController.Data().gloryToRoadData.OnGloryRoadChange.Add(this, &Lobby_TotemManager::UpdateTotem);
        dataController.OnLobbyDataChanged().Add(this, &Lobby_TotemManager::UpdateTotem);
        // With board_ already set, the board's events aren't added twice and the three ids stay
        // valid for removal.
        if (Keldrath_Game::Merger* board = Keldrath_Game::Merger::Instance.get(); board && !board_) {
            board_ = board;
            merged_ = board->OnMerge.Add(this, &Lobby_TotemManager::UpdateTotem);
            bought_ = board->OnByUnit.Add(this, &Lobby_TotemManager::UpdateTotem);
            stored_ = board->OnAddToStorage.Add(this, &Lobby_TotemManager::UpdateTotem);
        }
    }
    // Sets the icon's first state, also when nothing was subscribed above.
    UpdateTotem();
}

// If the board went first, the Ref gives null and there is nothing to remove.
void Lobby_TotemManager::OnDestroy() {
    if (Keldrath_Game::Merger* board = board_.get()) {
        board->OnMerge.Remove(merged_);
        board->OnByUnit.Remove(bought_);
        board->OnAddToStorage.Remove(stored_);
    }
    board_ = nullptr;
}

void Lobby_TotemManager::UpdateTotem() {
    Lobby_DataController* data = dataController_.get();
    // A missing controller or missing lobby data counts as no reward, so the icon is hidden.
    const bool can = data && lobbyData_ && data->IsCanGetGloryRoad(*lobbyData_);
    if (icon) icon->SetActive(can);
}

}  // namespace Lobby
