/*
 * Carries out a strike that removes the tower first and then blows on for show. Attack starts the
 * particles, the aiming routine and the camera shake, and StopWind ends all three. AttackEnd and
 * EnableDeadState both go through StopWind, and _windAttack covers the time between Attack and
 * AttackEnd.
 */
#include "boss/boss_gameplay_boss_jenie.h"

#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_tower.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

void BossGameplay_Boss_Jenie::Attack() {
    _windAttack = true;
    BossGameplay_Tower* tower = _targetTower();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (tower && !tower->_destroyed) {
        // The tower is remembered here because the target is cleared below, while Wind still needs
        // a place to aim at.
        _windTargetTower = tower;
        if (manager) manager->DestroyTower(*tower, *this);
    }
    SetTargetTower(nullptr);
    if (auto* wind = _windParticles.get()) wind->Play(true);
    if (!wind_) wind_ = StartCoroutine(Wind());
    if (manager) manager->EnableLaserShake();
}

platform::Routine BossGameplay_Boss_Jenie::Wind() {
    platform::ParticleSystem* wind = _windParticles.get();
    platform::Transform* pivot = wind ? wind->transform().parent() : nullptr;
    // Without particles, or a parent to turn, there is nothing to aim.
    if (!pivot) {
        wind_ = {};
        co_return;
    }
    while (_currentState == State::Attack) {
        if (BossGameplay_Tower* tower = _windTargetTower.get()) pivot->LookAt(tower->GetTransform().position());
        co_await platform::NextFrame();
    }
    wind_ = {};
}

void BossGameplay_Boss_Jenie::StopWind() {
    if (auto* wind = _windParticles.get()) wind->Stop(true);
    if (wind_) StopCoroutine(wind_);
    wind_ = {};
    if (BossGameplay_Manager* manager = _bossGameplayManager.get()) manager->DisableLaserShake();
}

void BossGameplay_Boss_Jenie::AttackEnd() {
    _windAttack = false;
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    // With towers left the boss becomes free to choose again; with none left it stops deciding.
    if (manager && !manager->_bossGameplayTowers.empty())
        _currentState = State::Default;
    else
        StopDecisions();
    StopWind();
}

void BossGameplay_Boss_Jenie::EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) {
    BossGameplay_Boss::EnableDeadState(arrow, arrowTransform);
    // Death can come before AttackEnd, so the wind and the shake are ended here as well.
    StopWind();
}
