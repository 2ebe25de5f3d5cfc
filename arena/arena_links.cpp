#include "arena/arena_links.h"

#include "arena/data/arena_data_controller.h"
#include "arena/match/arena_match_launch.h"
#include "arena/tutorials/arena_open_tutor.h"
#include "arena/view/arena_view_manager.h"
#include "arena/view/arena_view_ui_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "lobby/lobby_links.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

void InstallArenaLinks() {
    using ArenaView::ArenaViewManager;
    auto& links = Template::Managers::UIManager::Links;
    // Until an arena view is loaded the lobby's own arena page stands in.
    links.arenaOpened = [standIn = links.arenaOpened] {
        if (ArenaViewManager::IsLoaded()) return ArenaViewManager::IsActive();
        return standIn && standIn();
    };
    links.openArenaWindow = [](bool state) {
        if (!ArenaViewManager::IsLoaded()) return;
        if (auto* ui = ArenaViewManager::UIManager()) ui->OpenArenaWindow(state);
    };
    // The arena tab's first press before any match goes straight into one.
    Lobby::LobbyLinks::Get().arenaTabPressed = [] {
        ArenaViewManager* view = ArenaViewManager::Instance.get();
        Arena::Arena_DataController* record = view ? view->arenaDataController.get() : nullptr;
        if (!record) return false;
        record->UpdateData();
        return record->Data().roundsPlayed == 0 && Arena::ArenaMatchLaunch::Open(view->world());
    };
    // An item the lobby grants is owned at once, with or without the arena
    // view: every controller of the world shares the one record.
    Lobby::LobbyLinks::Get().grantArenaItem = [](const Arena::ArenaItemObject& item) {
        Arena::Arena_DataController::WithRecord([&](Arena::Arena_DataController& record) {
            record.Data().OpenItem(item, true);
            record.Save();
        });
        return true;
    };
    Lobby::LobbyLinks::Get().arenaWarning = [] {
        bool warn = false;
        Arena::Arena_DataController::WithRecord(
            [&](Arena::Arena_DataController& record) { warn = record.Data().hasNotViewedItems; });
        return warn;
    };
}
