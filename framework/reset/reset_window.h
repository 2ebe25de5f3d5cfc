#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace Keldrath_Game {
class WindowAnimations;
}

namespace Keldrath_Game::UI {

// The reset window: it keeps the player locked and its button opens the
// key-chest room in its compensation mode.
class ResetWindow : public platform::Component {
public:
    platform::Ref<platform::GameObject> chestWindow;
    platform::Ref<WindowAnimations> resetWindow;
    platform::Ref<platform::GameObject> holder;

    // The key-chest room opens in its compensation mode; the level interface
    // marks its chest opener.
    static inline platform::Event<platform::GameObject&> OnResetChestsShown;

    void ShowChests();

    void Awake() override;
    void Update() override;

  private:
    void LockPlayer();
};

}  // namespace Keldrath_Game::UI
