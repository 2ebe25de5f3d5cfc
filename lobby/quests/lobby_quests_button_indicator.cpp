/*
 * Shows or hides the quests button and its badge from the manager's current state, once at Init
 * and again whenever the lobby data changes; with no manager both are hidden.
 */
#include "lobby/quests/lobby_quests_button_indicator.h"

#include "lobby/data/lobby_data_controller.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"

namespace Lobby {

void Lobby_QuestsButtonIndicator::Init(QuestsSystem::QuestsManager* questsManager,
                                       Lobby_DataController& dataController) {
    questsManager_ = questsManager;
    // A repeated Init swaps the manager but keeps the single subscription.
    if (!subscribed_) {
        // Owner-bound: the controller's record outlives the lobby's objects.
        dataController.OnLobbyDataChanged().Add(this, &Lobby_QuestsButtonIndicator::UpdateState);
        subscribed_ = true;
    }
    UpdateState();
}

void Lobby_QuestsButtonIndicator::UpdateState() {
    auto* quests = questsManager_.get();
    if (button) button->SetActive(quests && quests->HasSets());
    if (indicator) indicator->SetActive(quests && quests->IsCanGetQuest());
}

}  // namespace Lobby
