#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
}

namespace Keldrath_Game::UI {

// The battle controls of a level: the start of the fight, the board saves
// and the bullet choice; the ability button comes with the weapons.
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
    // 0 arrows, 1 bombs; the change sound plays only when arming on the player's aim.
    void ChangeSelection(int bullet);
    // Writes the board record a frame later.
    void SaveUnits();
    // Writes the board record from the archers the board made in this scene.
    void SaveUnitsBoss();

    [[nodiscard]] bool started() const noexcept { return started_; }

private:
    platform::Routine LevelStageNextFrame();

    bool started_ = false;
};

}  // namespace Keldrath_Game::UI
