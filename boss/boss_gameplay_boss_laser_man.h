#pragma once

#include "boss/boss_gameplay_boss.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class LookAtIK;
}

class BossGameplay_Laser;

// The laser man: it walks a little way toward its tower, then burns it with a
// beam that starts beside the tower and sweeps onto its foot; a pain on the
// way puts the beam out and spares the tower. It also strikes with its hands
// when it reaches a tower before it has walked that far.
class BossGameplay_Boss_LaserMan final : public BossGameplay_Boss {
public:
    // The beam's end follows its aim point this fast (a share of the way per second).
    static constexpr float kBeamFollow = 30;
    // How far down from the tower the ground is looked for.
    static constexpr float kGroundSearch = 10;

    // ---- authored ----
    float _distToLaserAttack = 2.5f;
    float _laserHitPointOffset = 2.5f;
    float _laserSpeed = 0.5f;
    float _laserDestroyDist = 2;
    float _laserGroundHeightOffset = 0.5f;
    platform::Ref<BossGameplay_Laser> _bossGameplayLaser;
    platform::Ref<platform::Transform> _laserOriginPosition;
    platform::Ref<platform::Transform> _lookAtTargetTransform;
    platform::Ref<platform::LookAtIK> _lookAtIK;

    // ---- run-time ----
    platform::Vector3 _startWalkPosition, _laserHitPoint, _targetHitPoint, _targetEndHitPoint;
    float _currentIKWeight = 0;

    void Initialize(BossGameplay_Manager& manager) override;
    void SetGetHitState() override;
    void EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) override;
    void SetWalkState() override;
    void CheckDistanceToTower() override;
    void LaserAttackUpdate() override;
    void LaserAttackBegin() override;

    void SetIKWeight(float amount);
    [[nodiscard]] bool beamRunning() const noexcept { return static_cast<bool>(beam_); }

private:
    platform::Routine Beam();
    // The beam off, the camera still, the look faded out over `seconds`.
    void EndBeam(float seconds);
    void TweenIK(float to, float seconds);
    platform::RoutineHandle beam_;
    platform::TweenHandle ikTween_;
};
