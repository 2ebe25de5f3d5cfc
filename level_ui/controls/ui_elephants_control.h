#pragma once

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

class BastionMover;

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform
namespace Template::Managers {
class ElephantModeManager;
class LevelManager;
}  // namespace Template::Managers
namespace Keldrath_Game::Gameplay {
class BastionMans;
class Player_Bastion;
}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game::UI {

// The panel of a level whose bastions ride mounts: once per player turn the
// player's mount may step forward or back (or stay), and after the volley the
// player ends the turn by hand. Placed only in such levels.
class UIElephantsControl : public InitObject {
public:
    platform::Ref<platform::GameObject> buttonsHolder;
    platform::Ref<platform::GameObject> elephantsControlsHolder;
    platform::Ref<platform::Button> nextTurnButton;
    platform::Ref<platform::Button> elephantButton;
    platform::Ref<platform::Button> moveForwardButton;
    platform::Ref<platform::Button> moveBackwardButton;
    platform::Ref<platform::Image> nextTurnIcon;
    platform::Ref<platform::Image> elephantTurnIcon;
    // The player is aiming.
    bool lockButtons = false;
    platform::Ref<Template::Managers::ElephantModeManager> modeManager;

    void StartObject() override;
    void OnDestroy() override;

    // Button handlers.
    void ElephantButton();
    void MoveElephantForward();
    void MoveElephantBackward();
    void CloseControlsButton();
    void NextTurnButton();

    void UpdateMoveButtonsStates();
    void UpdateButtons();
    void UpdateAllButtons();
    void SetButtonsState(bool state);
    void SetControlsState(bool state);
    void LockButtons();
    void UnLockButtons();

private:
    void ElephantMoveEnd();
    [[nodiscard]] bool PlayersTurn() const;
    [[nodiscard]] Gameplay::Player_Bastion* Player() const;
    static void FadeIcon(platform::Image* icon, bool bright);

    platform::Ref<Template::Managers::LevelManager> level_;
    platform::Ref<Gameplay::BastionMans> mans_;
    platform::Ref<BastionMover> mover_;
};

}  // namespace Keldrath_Game::UI
