#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {
class WindowAnimations;
}

namespace Lobby {

// Base of the lobby's pop-up windows: shown and hidden through their animator.
class Lobby_UIWindow : public platform::Component {
public:
    platform::Ref<Keldrath_Game::WindowAnimations> windowAnimations;

    [[nodiscard]] Keldrath_Game::WindowAnimations* Window() const noexcept { return windowAnimations.get(); }
    // False when the window is already shown.
    virtual bool Show();
    void ShowWindow() { (void)Show(); }
    // Hides it and lets the player go.
    void Hide();
};

}  // namespace Lobby
