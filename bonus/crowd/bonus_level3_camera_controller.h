/*
 * Declares the camera component that the other parts of the level aim and time themselves by. The
 * level manager calls Init once at start, before the shoot controller and the UI are set up. After
 * that the shoot controller asks for the camera on each arrow, and the UI listens to the event.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Camera;
}

namespace Bonus_Level_3 {

class BonusLevel3_ArcherController;
class BonusLevel3_CrowdManager;
class BonusLevel3_Manager;

// Over the archer's shoulder before the start, through the archer's eyes in
// play (the pointer's movement turns the view), and back to the end point.
class BonusLevel3_CameraController : public platform::Component {
public:
    platform::Ref<platform::Transform> cameraParent;
    platform::Ref<platform::Transform> camera;
    platform::Ref<platform::Transform> firstPersonPoint;
    platform::Ref<platform::Transform> endPoint;
    float sens = 60;

    // The UI shows the crosshair on this event, provided the level is still in Game.
    platform::Event<> OnFistPersonActive;

    void Init(BonusLevel3_Manager& manager, BonusLevel3_ArcherController* archer, BonusLevel3_CrowdManager* crowd);
    void StartPlayerControll();
    // May be null, in which case an arrow is thrown without being turned.
    [[nodiscard]] platform::Camera* Camera() const { return cam.get(); }
    [[nodiscard]] float YAngle() const noexcept { return yAngle; }
    [[nodiscard]] float XAngle() const noexcept { return xAngle; }

private:
    void OnState(int state);
    platform::Routine Look();
    platform::Routine ShowArcherLater(bool victory);

    float yAngle = 0;
    float xAngle = 0;
    platform::Ref<BonusLevel3_Manager> gameManager;
    platform::Ref<platform::Camera> cam;
    platform::Ref<BonusLevel3_ArcherController> archerMesh;
    platform::Ref<BonusLevel3_CrowdManager> cwordManager;
};

}  // namespace Bonus_Level_3
