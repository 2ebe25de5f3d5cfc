#pragma once

#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace UI::Shop {

// The lobby buttons' waits run on the lobby's UI manager, whose object stays
// active while the buttons' pages come and go (a routine cannot start on an
// inactive object); without a lobby, on `fallback` when it is active.
inline platform::RoutineHandle RunOnLobby(platform::Component& fallback, platform::Routine routine) {
    platform::Component* owner = Lobby::Lobby_Manager::LobbyUIManager();
    if (!owner || !owner->gameObject().activeInHierarchy()) owner = &fallback;
    if (!owner->gameObject().activeInHierarchy()) return {};
    return owner->StartCoroutine(std::move(routine));
}

}  // namespace UI::Shop
