/*
 * Activates the object of each listed window, skipping empty references.
 */
#include "framework/ui_shared/ui_windows_opener.h"

#include "framework/popups/window_animations.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::UI {

void UIWindowsOpener::StartObject() {
    for (auto& window : animations)
        if (window) window->gameObject().SetActive(true);
}

}  // namespace Keldrath_Game::UI
