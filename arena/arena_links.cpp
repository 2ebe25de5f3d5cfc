#include "arena/arena_links.h"

#include "arena/view/arena_view_manager.h"
#include "arena/view/arena_view_ui_manager.h"
#include "framework/level_end/ui_manager.h"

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
}
