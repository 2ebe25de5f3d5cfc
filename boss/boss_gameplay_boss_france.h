#pragma once

#include "boss/boss_gameplay_boss.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Animation;
class LookAtIK;
}  // namespace platform

// The horse rider: the horse carries the rider, turns to the tower on its own
// and walks there; the rider looks at the tower, fading its look in once it
// has one and out after it is gone, and strikes with a right-hand animation
// whose events wreck the tower. Killed, the rider falls off the horse.
class BossGameplay_Boss_France final : public BossGameplay_Boss {
public:
    // The look's fade: in a second after a tower is chosen, out two seconds after it is gone, over four.
    static constexpr float kLookInDelay = 1;
    static constexpr float kLookOutDelay = 2;
    static constexpr float kLookFadeSeconds = 4;
    // The horse's turn toward the tower while it walks, degrees a second.
    static constexpr float kHorseWalkTurn = 20;

    // ---- authored ----
    platform::Ref<platform::Animator> _horseAnimator;
    platform::Ref<platform::Transform> _horseTransform;
    float _horseTurnSpeed = 60;
    platform::Ref<platform::Animation> _attackRightHandAnimation;
    platform::Ref<platform::LookAtIK> _lookAtIK;
    platform::Ref<platform::FullBodyIK> _fullBodyIK;
    platform::Ref<platform::Transform> _lookAtTargetTransform;
    float _lookAtTargetSpeed = 2;
    float _attackStateHorseIdleDist = 6;

    // ---- run-time ----
    bool _rotateRight = false;
    float _currentLookAtWeight = 0;

    void SetTargetTower(BossGameplay_Tower* tower) override;
    void Initialize(BossGameplay_Manager& manager) override;
    void EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) override;
    void SetTurnState(platform::Vector3 point) override;
    void SetWalkState() override;
    void CheckAngleToTower() override;
    void RotateToTower(platform::Vector3 direction) override;
    void SetAttackState() override;
    void Attack() override;

    void SetLookAtWeight(float amount);
    [[nodiscard]] bool lookAtRunning() const noexcept { return static_cast<bool>(lookAt_); }

private:
    platform::Routine LookAt();
    platform::Routine HorseStop();
    platform::RoutineHandle lookAt_;
    platform::TweenHandle _lookAtWeightTween;
};
