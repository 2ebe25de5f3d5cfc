#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace BonusLevel2 {

class BonusLevel2Manager;

// The mode's camera: to the aiming pose, with the archer while aiming, after
// the arrow in flight, and to the finish view at the tower. It puts the
// main camera and the drag-input camera under one parent it moves.
class CameraController {
public:
    explicit CameraController(BonusLevel2Manager& manager);

    void StartBattleButtonPressed();
    void OnAimStart();
    // Every frame while aiming.
    void OnAimUpdate();
    void OnAimStop();
    void PlayFinishCamera();

    [[nodiscard]] platform::Camera* GetMainCamera() const noexcept { return camera_.get(); }
    [[nodiscard]] platform::Transform* MainCameraParent() const noexcept { return parent_.get(); }
    [[nodiscard]] platform::Vector3 GetCameraDirection() const;

private:
    platform::Routine Follow();

    BonusLevel2Manager& manager_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<platform::Transform> parent_;
    platform::TweenHandle startBattlePosTween_, startBattleRotTween_, fovTween_, smoothFollowPercentTween_;
    platform::Vector3 onAimStartLocalPosition_, onAimStartLocalAngles_;
    float defaultFOV_ = 60;
    float smoothFollowPercent_ = 0;
    platform::RoutineHandle follow_;
};

}  // namespace BonusLevel2
