#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Keldrath_Game::UI {

// The back key (Escape on a desktop): closes the topmost open popup by
// pressing its close button, and when none is open, opens the level's
// options window, which holds the fight's time while it is up.
class UIBackKey : public platform::Component {
public:
    struct Popup {
        platform::Ref<platform::GameObject> window;
        platform::Ref<platform::Button> close;
    };
    // Later entries lie above earlier ones.
    std::vector<Popup> popups;
    platform::Ref<platform::GameObject> options;

    void Update() override;
    void OnDestroy() override;

    void OpenOptions();
    void CloseOptions();
    [[nodiscard]] bool OptionsOpen() const;

private:
    float heldTimeScale_ = 1;
    bool holding_ = false;
};

}  // namespace Keldrath_Game::UI
