/*
 * Declares the component that turns level events into screens. Init makes all the subscriptions,
 * and the public handlers are then run by those events.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class GameObject;
}

namespace Bonus_Level_3 {

class BonusLevel3_CameraController;
class BonusLevel3_CrowdManager;
class BonusLevel3_Manager;
class BonusLevel3_ShootController;
class BonusLevel3_UIFinalScreen;

// The crowd level's screens: "Tap to start", the crosshair in play, and the
// final screen 2 s after the end.
class BonusLevel3_UIManager : public platform::Component {
public:
    platform::Ref<platform::GameObject> tapToStartText;
    platform::Ref<platform::GameObject> crossHair;
    // Opened after a loss too, despite its name; the flag passed to Show tells the two apart.
    platform::Ref<BonusLevel3_UIFinalScreen> win;

    void Init(BonusLevel3_Manager& manager, BonusLevel3_CameraController* camera,
              BonusLevel3_ShootController* shootController, BonusLevel3_CrowdManager* crowdManager);
    void OnStartLevel();
    void OnEndLevel();
    void OnFirstPersonStart();
    void OnShoot();
    void OnWin();
    void OnLose();

private:
    platform::Routine OpenFinal(bool won);

    platform::Ref<BonusLevel3_Manager> gameManager;
    // Kept so that a running tween can be stopped before another one takes over the same object's
    // scale.
    platform::TweenHandle pulse_, punch_;
};

}  // namespace Bonus_Level_3
