#include "arena/view/arena_view_manager.h"

#include "arena/view/arena_view_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"

namespace ArenaView {

KELDRATH_STATIC_RESET(ArenaViewManager) { ArenaViewManager::Instance = nullptr; }

void ArenaViewManager::Awake() { Instance = this; }

bool ArenaViewManager::IsActive() noexcept {
    ArenaViewUIManager* ui = UIManager();
    return ui && ui->IsOpened();
}

ArenaViewUIManager* ArenaViewManager::UIManager() noexcept {
    return Instance ? Instance->arenaViewUIManager.get() : nullptr;
}

}  // namespace ArenaView
