#pragma once

#include "boss/boss_gameplay_boss.h"

// The genie: it walks to a tower like any boss, but its strike is a blow that
// takes the tower away at once and goes on as wind toward where it stood;
// while it blows, full hits pass it by (damage dealt through the manager
// still counts) and the camera shakes.
class BossGameplay_Boss_Jenie final : public BossGameplay_Boss {
public:
    // ---- authored ----
    // Its parent turns to the tower blown away.
    platform::Ref<platform::ParticleSystem> _windParticles;

    // ---- run-time ----
    platform::Ref<BossGameplay_Tower> _windTargetTower;
    bool _windAttack = false;

    [[nodiscard]] bool GetHitCondition() const override { return _currentState == State::Dead || _windAttack; }
    void EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) override;
    void Attack() override;
    void AttackEnd() override;

    [[nodiscard]] bool windRunning() const noexcept { return static_cast<bool>(wind_); }

private:
    platform::Routine Wind();
    void StopWind();
    platform::RoutineHandle wind_;
};
