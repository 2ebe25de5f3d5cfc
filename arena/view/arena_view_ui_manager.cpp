#include "arena/view/arena_view_ui_manager.h"

#include "platform/core/game_object.h"

namespace ArenaView {

void ArenaViewUIManager::OpenArenaWindow(bool state) {
    opened_ = state;
    if (leaderboardWindow) leaderboardWindow->SetActive(state);
}

}  // namespace ArenaView
