#pragma once

#include <vector>

#include "boss/boss_dragon_path.h"
#include "boss/boss_gameplay_boss.h"
#include "platform/core/delayed_calls.h"

namespace Dragon {
class DragonAnimations;
}

class BossGameplay_Boss_DragonBall;

// The flying boss: it never walks or turns but flies its looping path, keeps
// its head on a random tower and every few seconds opens it, breathes flame
// and spits a fire ball at the tower. Every hit it takes plays the head-hit
// reaction for two seconds, with no pain gate. Pausing it holds its flight,
// its attack and its ball: the routines test the pause flag at each step.
class BossGameplay_Boss_Dragon final : public BossGameplay_Boss {
public:
    // The attack's beats: flame, ball, back to idle, back to flying.
    static constexpr float kFlameSeconds = 0.7f;
    static constexpr float kBallSeconds = 1;
    static constexpr float kIdleSeconds = 0.5f;
    // How long a hit holds it, in game seconds.
    static constexpr float kHitSeconds = 2;

    // ---- authored ----
    std::vector<platform::Vector3> _pathPoints;
    const platform::ObjectTemplate* _dragonBall = nullptr;
    platform::Ref<platform::Transform> _spawnBallPoint;
    platform::Ref<platform::ParticleSystem> _flameParticle;
    platform::Ref<Dragon::DragonAnimations> _dragonAnimations;
    std::vector<platform::Ref<platform::Collider>> _headColliders;
    float _flyingSpeed = 3;
    float _headRotationSpeed = 90;
    float _attackInterval = 6;

    // ---- run-time ----
    BossDragonPath _dragonPath;
    float _distanceTravelled = 0;
    float _lastAttackTime = 0;
    platform::Ref<BossGameplay_Boss_DragonBall> _currentBall;
    int ballsSpawned = 0;

    void Initialize(BossGameplay_Manager& manager) override;
    void OnHitReaction(BossGameplay_Arrow& arrow, platform::Transform& arrowTransform, platform::Collider& hitCollider,
                       platform::Vector3 rayDirection, platform::Vector3 hitPoint, float damage) override;
    using BossGameplay_Boss::OnHitReaction;
    [[nodiscard]] bool HeadColliderHit(const platform::Collider& collider) const override;
    [[nodiscard]] const platform::ObjectTemplate* GetHeadHitBloodParticles() const override;
    void EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) override;
    void StartBattleButtonPressed() override;
    void PauseBoss() override;
    void ResumeBoss() override;

    void DefaultStateUpdate();
    void SpawnBall();
    [[nodiscard]] bool attackRunning() const noexcept { return static_cast<bool>(attack_); }

protected:
    platform::Routine Decisions() override;

private:
    platform::Routine AttackRoutine();
    platform::RoutineHandle attack_;
    platform::DelayHandle hitEnd_;
};
