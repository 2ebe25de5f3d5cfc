#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {
class WindowAnimations;
}

namespace Keldrath_Game::UI::Reset {

// Clears a save written by an older form of the game (a linear level
// counter and no map progress), keeping what must survive, and shows the
// reset window whose chests pay the compensation.
class ResetCheck : public platform::Component {
public:
    platform::Ref<WindowAnimations> resetWindow;

    // An old save that has not been reset yet.
    [[nodiscard]] static bool IsClearDue();
    // A reset has run and its compensation has not been taken.
    [[nodiscard]] static bool IsCompensationPending();
    // Clears the save, keeping what was paid for, and marks the compensation due.
    static void ClearKeepingPurchases();

    void Awake() override;
    void Start() override;
};

}  // namespace Keldrath_Game::UI::Reset
