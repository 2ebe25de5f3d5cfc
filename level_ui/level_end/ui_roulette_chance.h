#pragma once

#include "framework/ui_shared/controlled_random.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace Keldrath_Game::UI {

// The win screen's switch between the reward roulette and the plain next
// button. Its first frame pays the level; then a coin flip with limited
// streaks decides which of the two shows.
class UIRouletteChance : public ControlledRandom {
public:
    static constexpr const char* kScriptName = "Keldrath_Game.UI.UIRouletteChance";

    platform::Ref<platform::GameObject> roulett;
    platform::Ref<platform::GameObject> next;
    float chance = 0.5f;

    [[nodiscard]] bool calculated() const noexcept { return calculated_; }

    void Start() override;

protected:
    void OnActive(bool state) override;

private:
    bool calculated_ = false;
};

}  // namespace Keldrath_Game::UI
