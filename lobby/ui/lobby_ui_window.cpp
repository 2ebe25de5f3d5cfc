/*
 * Passes showing and hiding on to the window's animator, and does nothing when none is set; Show
 * then returns false.
 */
#include "lobby/ui/lobby_ui_window.h"

#include "framework/popups/window_animations.h"

namespace Lobby {

bool Lobby_UIWindow::Show() {
    Keldrath_Game::WindowAnimations* window = windowAnimations.get();
    if (!window || window->isShowed) return false;
    window->ShowWindow();
    return true;
}

void Lobby_UIWindow::Hide() {
    if (Keldrath_Game::WindowAnimations* window = windowAnimations.get()) window->HideWindow(true);
}

}  // namespace Lobby
