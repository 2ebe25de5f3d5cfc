#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
}

namespace Keldrath_Game::UI {

// The battle controls of a level. For now the start of the fight; the
// ability button, the bullet choice and the board saves come with the
// weapons and the board's record.
class UIButtons : public platform::Component {
public:
    // Unloaded at the start of a fight when the lobby is loaded, in this order.
    static constexpr std::array<const char*, 4> kLobbyScenes{"LobbyTab", "ChestOpening", "ArenaView", "HeroPreview"};

    platform::Ref<platform::Button> restartButton;

    // From the merge phase to the fight; once per level (a second press
    // would collect the armies and report the level start again).
    void StartGame();
    // Stops the merge board's drag for the fight.
    void DisableMerger();

    [[nodiscard]] bool started() const noexcept { return started_; }

private:
    platform::Routine LevelStageNextFrame();

    bool started_ = false;
};

}  // namespace Keldrath_Game::UI
