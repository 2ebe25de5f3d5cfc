#pragma once

#include "framework/ui_shared/controlled_random.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace Keldrath_Game::UI {

// The win screen's reward roulette. Its first frame pays the level (the
// next-button calculations); when its next button shows, the reward pop-up
// shows the paid amounts.
class UIRouletteChance : public ControlledRandom {
public:
    platform::Ref<platform::GameObject> nextButton;

    void ShowNextButton();
    [[nodiscard]] bool calculated() const noexcept { return calculated_; }

    void Start() override;

private:
    bool calculated_ = false;
};

}  // namespace Keldrath_Game::UI
