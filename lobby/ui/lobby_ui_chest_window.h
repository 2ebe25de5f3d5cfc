#pragma once

#include <string>

#include "lobby/ui/lobby_ui_window.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace Lobby {

// The income chest's window: its coins and gems bars and the take button.
class Lobby_UIChestWindow : public Lobby_UIWindow {
public:
    // A fill bar with a text, filled in the scene; other screens reuse it
    // (the hero buttons, the hero viewer).
    struct Bar {
        platform::Ref<platform::RectTransform> bar;    // the full-length background
        platform::Ref<platform::RectTransform> value;  // the fill
        platform::Ref<platform::Text> text;

        // The fill keeps its height and takes the bar's width times the
        // fraction, held to [0, 1]: experience past the next level's need
        // fills the bar, never past it.
        void UpdateBar(float fraction, const std::string& caption);
        [[nodiscard]] float Fraction() const;
    };

    Bar goldBar, gemsBar;
    platform::Ref<platform::Button> button;
};

}  // namespace Lobby
