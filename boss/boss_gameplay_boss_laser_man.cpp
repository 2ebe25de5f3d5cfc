/*
 * Adds a beam attack to the walking boss. SetWalkState marks where the walk began, and
 * CheckDistanceToTower changes to the beam once the boss is far enough from that mark.
 * LaserAttackBegin lights the beam, LaserAttackUpdate sweeps its end and wrecks the tower, and the
 * Beam routine redraws it at the end of the frame. The sweep's finish, a pain and a death all
 * close through EndBeam, which also stops the shake and lowers the look weight.
 */
#include "boss/boss_gameplay_boss_laser_man.h"

#include <algorithm>

#include "boss/boss_gameplay_laser.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "boss/boss_gameplay_tower.h"
#include "platform/animation/animator.h"
#include "platform/animation/look_at_ik.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/tween/tween.h"

void BossGameplay_Boss_LaserMan::Initialize(BossGameplay_Manager& manager) {
    BossGameplay_Boss::Initialize(manager);
    if (auto* beam = _bossGameplayLaser.get()) beam->Initialize();
}

void BossGameplay_Boss_LaserMan::SetIKWeight(float amount) {
    _currentIKWeight = amount;
    if (auto* ik = _lookAtIK.get()) ik->weight = amount;
}

void BossGameplay_Boss_LaserMan::TweenIK(float to, float seconds) {
    // The old tween must go, or two would write the weight in turn; the new one starts from the
    // weight reached so far.
    ikTween_.Kill();
    platform::Ref<BossGameplay_Boss_LaserMan> self(this);
    ikTween_ = platform::Tween::Float(_currentIKWeight, to, seconds, [self](float w) {
                   if (self) self->SetIKWeight(w);
               }).SetLink(gameObject());
}

void BossGameplay_Boss_LaserMan::SetWalkState() {
    BossGameplay_Boss::SetWalkState();
    // The distance is taken in a straight line from this point, not along the path walked.
    _startWalkPosition = _position();
}

void BossGameplay_Boss_LaserMan::CheckDistanceToTower() {
    if (TowerIsDestroyed()) return;
    // Until the boss is 2.5 units from its start, by default, the base check decides, which leaves
    // room for a strike by hand.
    if (platform::Vector3::Distance(_position(), _startWalkPosition) < _distToLaserAttack) {
        BossGameplay_Boss::CheckDistanceToTower();
        return;
    }
    _currentState = State::AttackLaser;
    if (auto* a = _animator.get()) a->SetTrigger(BossGameplay_Manager::Anim().LaserAttack);
    TweenIK(1, 2.5f);
    const platform::Vector3 tower = _targetTower()->GetTransform().position();
    // The tower's own position serves as the end point when no ground is found below it. On flat
    // ground at y 0 the point becomes y 0.5 with the default offset.
    _targetEndHitPoint = tower;
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(tower, platform::Vector3::Down(), hit, kGroundSearch,
                                   1 << BossGameplay_Manager::LAYER_GROUND))
        _targetEndHitPoint = hit.point + hit.normal * _laserGroundHeightOffset;
    // From the side of the tower away from the player's main figure.
    float side = 1;
    if (BossGameplay_Manager* manager = _bossGameplayManager.get())
        if (BossGameplay_Player* main = manager->_MainPlayer.get())
            side = tower.x > main->transform().position().x ? -1.0f : 1.0f;
    // With the tower at x 4 and the main figure at x 0, side is -1, so the sweep starts at x 1.5
    // and ends at x 4. Without a main figure side stays 1.
    _targetHitPoint = _targetEndHitPoint + platform::Vector3::Right() * (_laserHitPointOffset * side);
    if (platform::Transform* look = _lookAtTargetTransform.get()) look->SetPosition(_targetHitPoint);
}

void BossGameplay_Boss_LaserMan::LaserAttackBegin() {
    BossGameplay_Laser* beam = _bossGameplayLaser.get();
    if (beam) beam->TurnOn(_laserHitPoint);
    // The beam's end begins almost at its origin, so the beam is seen to shoot out toward the aim
    // point.
    if (platform::Transform* origin = _laserOriginPosition.get())
        _laserHitPoint = origin->position() - platform::Vector3{0, 0, 0.02f};
    if (BossGameplay_Manager* manager = _bossGameplayManager.get()) manager->EnableLaserShake();
    if (!beam_) beam_ = StartCoroutine(Beam());
}

platform::Routine BossGameplay_Boss_LaserMan::Beam() {
    for (;;) {
        // By the end of the frame the animation has posed the boss, so the beam starts from where
        // the origin really is.
        co_await platform::WaitEndOfFrame();
        BossGameplay_Laser* beam = _bossGameplayLaser.get();
        platform::Transform* origin = _laserOriginPosition.get();
        // An unlit beam skips the frame but keeps the routine alive; EndBeam is what stops it.
        if (!beam || !beam->_active || !origin) continue;
        beam->SetPositions(origin->position(), _laserHitPoint);
    }
}

void BossGameplay_Boss_LaserMan::LaserAttackUpdate() {
    BossGameplay_Laser* beam = _bossGameplayLaser.get();
    if (!beam || !beam->_active) return;
    const float dt = world().time().deltaTime;
    // The aim point slides at a steady speed while the beam's end chases it by a share of the gap.
    // At the default values the aim point is within 2 units of the end after about 1 second, when
    // the tower falls, and within 1 unit after about 3, when the beam goes out. The beam's end
    // lags a little behind that.
    _targetHitPoint = platform::Vector3::MoveTowards(_targetHitPoint, _targetEndHitPoint, _laserSpeed * dt);
    _laserHitPoint = platform::Vector3::Lerp(_laserHitPoint, _targetHitPoint, std::clamp(dt * kBeamFollow, 0.0f, 1.0f));
    if (platform::Transform* look = _lookAtTargetTransform.get()) look->SetPosition(_laserHitPoint);
    const float d = platform::Vector3::Distance(_laserHitPoint, _targetEndHitPoint);
    BossGameplay_Tower* tower = _targetTower();
    if (tower && d < _laserDestroyDist && !tower->_destroyed) {
        if (BossGameplay_Manager* manager = _bossGameplayManager.get()) manager->DestroyTower(*tower, *this);
        // The sweep can go on without a target, since its end point was stored when the attack was
        // chosen.
        SetTargetTower(nullptr);
    }
    if (d < _laserDestroyDist * 0.5f) {
        EndBeam(1);
        // Leaving the laser state frees the boss to choose its next action.
        _currentState = State::Default;
    }
}

void BossGameplay_Boss_LaserMan::EndBeam(float seconds) {
    if (auto* beam = _bossGameplayLaser.get()) beam->TurnOff();
    if (beam_) StopCoroutine(beam_);
    // LaserAttackBegin starts a routine when this handle is empty, so it has to be cleared for the
    // next attack.
    beam_ = {};
    TweenIK(0, seconds);
    if (BossGameplay_Manager* manager = _bossGameplayManager.get()) manager->DisableLaserShake();
}

void BossGameplay_Boss_LaserMan::SetGetHitState() {
    BossGameplay_Boss::SetGetHitState();
    // This runs for a pain at any moment, lit beam or not, and drops the look faster than a normal
    // end does.
    EndBeam(0.2f);
}

void BossGameplay_Boss_LaserMan::EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) {
    // Checked before the base call, so that a dead boss does not shut its beam down a second time.
    if (IsDead()) return;
    BossGameplay_Boss::EnableDeadState(arrow, arrowTransform);
    EndBeam(1);
}
