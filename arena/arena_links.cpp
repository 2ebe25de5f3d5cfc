#include "arena/arena_links.h"

#include "arena/view/arena_view_manager.h"
#include "arena/view/arena_view_ui_manager.h"
#include "framework/level_end/ui_manager.h"

void InstallArenaLinks() {
    using ArenaView::ArenaViewManager;
    auto& links = Template::Managers::UIManager::Links;
    links.arenaOpened = [] { return ArenaViewManager::IsLoaded() && ArenaViewManager::IsActive(); };
    links.openArenaWindow = [](bool state) {
        if (!ArenaViewManager::IsLoaded()) return;
        if (auto* ui = ArenaViewManager::UIManager()) ui->OpenArenaWindow(state);
    };
}
