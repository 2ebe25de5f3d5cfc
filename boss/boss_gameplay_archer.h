#pragma once

#include <string_view>

#include "boss/boss_gameplay_char_interface.h"
#include "platform/animation/animation_curve.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Animation;
class Animator;
class Renderer;
class Rig;
}  // namespace platform

class BossGameplay_Arrow;
class BossGameplay_Boss;
class BossGameplay_Manager;

// An archer on one of the player's towers: it shoots at the bosses by itself
// for the whole fight, a shot every couple of seconds, its aim moving from
// its bow toward a boss's head or trunk. When its tower falls it falls off
// backwards, bounces and greys. It owns its projectiles like a figure does.
class BossGameplay_Archer : public platform::Component, public BossGameplay_CharInterface {
public:
    enum class State : std::int32_t { Default = 0, Shooting = 1, ReadyForShoot = 2, Dead = 3 };

    // The archer's share of a projectile's growth per second.
    static constexpr float kArrowScaleAffector = 0.5f;
    // Within this distance (squared) the aim has reached its point.
    static constexpr float kAimReachedSqr = 0.0009f;
    // Degrees a second of its turn toward the next boss.
    static constexpr float kTurnSpeed = 100;

    // ---- authored ----
    platform::Ref<platform::Animator> _playerAnimator;
    platform::Ref<platform::Animation> _longbowAnimation;
    platform::Ref<platform::Transform> _longbowTransform;
    platform::Ref<platform::Transform> _arrowStartPosition;
    platform::Ref<platform::Transform> _aimTargetTransform;
    platform::Ref<platform::Transform> _rigedBoneTransform;
    platform::Ref<platform::Rig> _hipsRig;
    platform::Ref<platform::Renderer> _archerRenderer;
    float _damage = 0.25f;
    float _shootForce = 15;
    float _arrowDownForce = 6;
    platform::AnimationCurve _shootForceDistCurve = platform::AnimationCurve::Constant(0, 100, 1);
    float _bossBoneUpOffset = 10;
    platform::AnimationCurve _diePathCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);
    platform::AnimationCurve _diePathSpeedCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    platform::Color _dieColor{0.35f, 0.35f, 0.35f, 1};

    // ---- run-time ----
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    State _currentState = State::Default;
    platform::Ref<BossGameplay_Arrow> _currentArrow;
    platform::Vector3 _aimTransformDefaultLocalPosition;
    // The aim's way back is kept for the archer's life and restarted after each shot.
    platform::TweenHandle _rigWeightTween, _aimTargetMoveTween, _rotateTween, _pathTween;
    platform::MaterialPropertyBlock _materialPropertyBlock;
    platform::Color _defaultArcherColor = platform::Color::White();
    platform::Ref<BossGameplay_Boss> _targetBoss;
    bool _gameplayStarted = false;
    int shots = 0;

    void Initialize(BossGameplay_Manager& manager, float archersDamage);
    void SetStartBoss(BossGameplay_Boss* boss);
    void StartBattleButtonPressed();
    void Die();
    [[nodiscard]] platform::Transform& GetTransform() const { return transform(); }
    [[nodiscard]] bool aiming() const noexcept { return static_cast<bool>(aiming_); }

    // ---- as the owner of its projectiles ----
    void StartAimEvent() override;
    void AimReadyEvent() override;
    [[nodiscard]] float GetShootForce() override;
    [[nodiscard]] float GetArrowDownForce() override { return _arrowDownForce; }
    [[nodiscard]] platform::Vector3 GetCharPosition() override;
    [[nodiscard]] float GetArrowScaleAffector() override { return kArrowScaleAffector; }
    void OnArrowFlyAffector(platform::Transform&, platform::Rigidbody&, platform::Collider&, bool, BossGameplay_Arrow&) override {}
    void OnArrowTriggeredAction(int triggerLayer, BossGameplay_Arrow& arrow) override;
    void OnBossHit(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                   platform::Collider& hitCollider, platform::Vector3 rayDirection, platform::Vector3 hitPoint) override;
    void OnDragonBallHit(platform::Component&) override {}
    [[nodiscard]] int GetLevel() override { return 0; }
    [[nodiscard]] const std::vector<platform::Gradient>* GetTrailGradients() override { return nullptr; }
    [[nodiscard]] platform::Component& OwnerComponent() override { return *this; }

    bool HandleMessage(std::string_view name) override;
    void OnDestroy() override;

private:
    platform::Routine StartAiming();
    platform::Routine Aiming();
    void StopRoutines();
    void SetRigWeight(float weight, float seconds, bool thenReady);
    // Its aim back to where it rests, in 0.6 s, then idle.
    void ReturnAim(platform::Transform& aim);
    void Fall();
    void Bounce();
    platform::RoutineHandle aiming_, startAiming_;
    platform::Vector3 aimFrom_;
    // The rig weight's turn: from, to, and whether the archer is ready to shoot again at its end. The
    // shots' one-second turns share one tween, kept for the archer's life.
    static constexpr float kRigSeconds = 1;
    float rigFrom_ = 0, rigTo_ = 0;
    bool rigThenReady_ = false, rigKept_ = false;
};
