/*
 * Answers a press of Escape with one action: a popup's close button, or else a toggle of the
 * options window. The window stops the world's shared time scale, so the value from before the
 * stop is kept and put back on close or on destruction.
 */
#include "level_ui/controls/ui_back_key.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace Keldrath_Game::UI {

void UIBackKey::Update() {
    if (!world().input().GetKeyDown(platform::KeyCode::Escape)) return;
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        platform::GameObject* window = it->window.get();
        platform::Button* close = it->close.get();
        // A popup that is hidden, or whose close button cannot be pressed, is passed over and the
        // search goes on to the one below.
        if (!window || !close || !window->activeInHierarchy() || !close->gameObject().activeInHierarchy() ||
            !close->interactable())
            continue;
        close->onClick.Invoke();
        return;
    }
    if (OptionsOpen())
        CloseOptions();
    else
        OpenOptions();
}

bool UIBackKey::OptionsOpen() const {
    const platform::GameObject* o = options.get();
    return o && o->activeSelf();
}

void UIBackKey::OpenOptions() {
    platform::GameObject* o = options.get();
    if (!o || o->activeSelf()) return;
    o->SetActive(true);
    // The fight waits while the player looks at the options.
    if (!holding_) {
        // Kept only when no hold is running: with 1.5 stored, another open while time stands at 0
        // would store 0, and closing would leave the game stopped.
        heldTimeScale_ = world().time().timeScale;
        holding_ = true;
    }
    world().time().timeScale = 0;
}

void UIBackKey::CloseOptions() {
    if (platform::GameObject* o = options.get()) o->SetActive(false);
    if (!holding_) return;
    holding_ = false;
    world().time().timeScale = heldTimeScale_;
}

void UIBackKey::OnDestroy() {
    // A scene change with the window up must not leave the game stopped.
    if (holding_) world().time().timeScale = heldTimeScale_;
    holding_ = false;
}

}  // namespace Keldrath_Game::UI
