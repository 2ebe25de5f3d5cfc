#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

class BossGameplay_Manager;

// The boss fight's camera work. It moves a parent of the scene's main camera
// (board view, battle view behind the main figure, the lock while aiming, the
// chase of the volley, the pull-back at the win, the orbit at the loss) and
// shakes the camera inside it, so shakes never disturb the framing.
class BossGameplay_CameraController {
public:
    static constexpr float kViewMoveSeconds = 0.8f;

    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<platform::Transform> _mainCameraParentTransform;
    platform::Vector3 _onAimStartLocalPosition, _onAimStartLocalAngles;
    float _defaultFOV = 60;
    float _smoothFollowPercent = 0;
    bool _increaseDistance = false;
    platform::Vector3 _targetOffset;
    platform::Vector3 _deadBossOffset{25, 40, 25};
    platform::Vector3 _positionOffset;

    ~BossGameplay_CameraController();
    void Initialize(BossGameplay_Manager& manager);
    [[nodiscard]] platform::Camera* GetMainCamera() const { return camera_.get(); }
    [[nodiscard]] platform::Transform* MainCameraTransform() const;
    [[nodiscard]] platform::Transform* mainCameraParentTransform() const { return _mainCameraParentTransform.get(); }

    void PlayDemoAnimation();
    void OnCollectionMergeOpen();
    void OnCollectionMergeClose();
    void StartBattleButtonPressed();
    void OnAimStart();
    void OnAimUpdate();
    void OnAimStop();
    void ArrowTriggeredRagdoll();
    void MainArrowTriggeredObject() { _increaseDistance = false; }
    void AllArrowsTriggered();
    void IncreaseOffset();
    void BossIsDead();
    void LevelFailed();
    void BossStepDown() { Shake(0.5f, 0.075f, 50, false); }
    void BossTurnStepDown();
    void BossHeadHit() { Shake(0.35f, 0.75f, 40, false); }
    void TowerDestroyed() { Shake(0.75f, 0.075f, 60, false); }
    void EnableLaserShake() { Shake(60, 0.035f, 90, true); }
    void DisableLaserShake();
    [[nodiscard]] bool chasing() const noexcept { return static_cast<bool>(chase_); }

private:
    void CreateCameraParent();
    void MoveParentTo(platform::Transform& view, platform::TweenHandle& move, platform::TweenHandle& turn);
    void Shake(float duration, float strength, int vibrato, bool linear);
    // Half a second to the field of view, replacing any tween still running.
    void TweenFieldOfView(float to);
    void StopChase();
    platform::Routine BoardView();
    platform::Routine Chase();
    platform::Routine Orbit();
    platform::TweenHandle _startBattlePosTween, _startBattleRotTween, _mergePosTween, _mergeRotTween, _fovTween;
    platform::TweenHandle _smoothFollowPercentTween, _shakeTween, _offsetTween;
    platform::RoutineHandle chase_, board_, orbit_;
};
