#include "lobby/lobby_ui_manager.h"

#include "platform/ui/canvas.h"

namespace Lobby {

void Lobby_UIManager::DisableUI(bool state) {
    for (auto& canvas : canvases)
        if (canvas) canvas->SetEnabled(state);
}

}  // namespace Lobby
