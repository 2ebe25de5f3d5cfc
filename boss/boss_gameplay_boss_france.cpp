/*
 * Drives a boss made of two animated figures, passing most state changes both to the base class
 * and to the horse's own animator. The horse is turned here by hand, while standing in
 * CheckAngleToTower and while walking in RotateToTower. The rider's look runs beside the states:
 * SetTargetTower fades its weight with a tween, and the LookAt routine moves the point looked at.
 * Strikes come back from the right-hand animation through HandleMessage, which calls Attack and
 * AttackEnd on the boss.
 */
#include "boss/boss_gameplay_boss_france.h"

#include <algorithm>

#include "boss/boss_gameplay_france_right_hand_events.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_tower.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/full_body_ik.h"
#include "platform/animation/look_at_ik.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

void BossGameplay_Boss_France::Initialize(BossGameplay_Manager& manager) {
    BossGameplay_Boss::Initialize(manager);
    // Its pain gate opens later than the others': the clock counts from the app's start.
    _lastGetHitTime = _painImmuneDuration;
}

// The new fade starts from the current weight, so a change of target in the middle of a fade does
// not make the head jump. If the tower goes when the weight is 0.4, the weight holds for two
// seconds and then falls from 0.4 to 0.
void BossGameplay_Boss_France::SetTargetTower(BossGameplay_Tower* tower) {
    targetTower_ = tower;
    _lookAtWeightTween.Kill();
    platform::Ref<BossGameplay_Boss_France> self(this);
    const auto fade = [&](float to, float delay) {
        _lookAtWeightTween = platform::Tween::Float(_currentLookAtWeight, to, kLookFadeSeconds, [self](float w) {
                                 if (self) self->SetLookAtWeight(w);
                             })
                                 .SetDelay(delay)
                                 .SetLink(gameObject());
    };
    if (tower) {
        // A routine already running is kept, since it asks for the current tower on each frame and
        // picks up the new one itself.
        if (!lookAt_) lookAt_ = StartCoroutine(LookAt());
        fade(1, kLookInDelay);
    } else {
        fade(0, kLookOutDelay);
    }
}

void BossGameplay_Boss_France::SetLookAtWeight(float amount) {
    _currentLookAtWeight = amount;
    if (auto* ik = _lookAtIK.get()) ik->weight = amount;
}

platform::Routine BossGameplay_Boss_France::LookAt() {
    for (;;) {
        BossGameplay_Tower* tower = _targetTower();
        if (!tower) break;
        if (platform::Transform* look = _lookAtTargetTransform.get()) {
            // The point covers a share of the remaining way: at speed 2 a frame of 0.02 seconds
            // moves it 4 percent. The clamp keeps a very long frame from carrying it past the
            // tower.
            const float k = std::clamp(_lookAtTargetSpeed * world().time().deltaTime, 0.0f, 1.0f);
            look->SetPosition(look->position() + (tower->GetTransform().position() - look->position()) * k);
        }
        co_await platform::NextFrame();
    }
    // The cleared handle lets SetTargetTower start the routine again for the next tower.
    lookAt_ = {};
}

void BossGameplay_Boss_France::SetTurnState(platform::Vector3 point) {
    if (IsDead()) return;
    BossGameplay_Boss::SetTurnState(point);
    if (auto* horse = _horseAnimator.get()) horse->SetTrigger(BossGameplay_Manager::Anim().Turn);
    const platform::Transform* model = _charTransform ? _charTransform.get() : &transform();
    // In the model's own space a positive x lies to its right, so a point at (3, 0, 5) turns the
    // horse right. CheckAngleToTower uses this sign until the next turn is chosen.
    _rotateRight = model->InverseTransformPoint(point).x > 0;
}

void BossGameplay_Boss_France::CheckAngleToTower() {
    BossGameplay_Boss::CheckAngleToTower();
    if (platform::Transform* horse = _horseTransform.get()) {
        // At 60 degrees a second, a frame of 0.02 seconds turns the horse by 1.2 degrees, with the
        // sign giving the side.
        const float step = _horseTurnSpeed * world().time().deltaTime * (_rotateRight ? 1.0f : -1.0f);
        horse->SetRotation(horse->rotation() * platform::Quaternion::Euler(0, step, 0));
    }
}

void BossGameplay_Boss_France::RotateToTower(platform::Vector3 direction) {
    platform::Transform* horse = _horseTransform.get();
    // A direction this short, under 0.0001 units, gives no usable heading, so the horse keeps its
    // rotation.
    if (!horse || direction.SqrMagnitude() < 1e-8f) return;
    const platform::Quaternion look = platform::Quaternion::LookRotation(direction);
    horse->SetRotation(platform::Quaternion::RotateTowards(horse->rotation(), look, kHorseWalkTurn * world().time().deltaTime));
}

// This sets the state and both triggers itself and does not call the base version, so a change
// made there does not reach this boss.
void BossGameplay_Boss_France::SetWalkState() {
    if (IsDead()) return;
    _currentState = State::Walk;
    const int walk = BossGameplay_Manager::Anim().Walk;
    if (auto* a = _animator.get()) a->SetTrigger(walk);
    if (auto* horse = _horseAnimator.get()) horse->SetTrigger(walk);
}

void BossGameplay_Boss_France::SetAttackState() {
    if (IsDead()) return;
    BossGameplay_Boss::SetAttackState();
    if (auto* hand = _attackRightHandAnimation.get()) {
        // Stopped first so that a clip still running from an earlier strike starts again.
        hand->Stop();
        hand->Play();
    }
    StartCoroutine(HorseStop());
}

// Keeps the horse moving after the strike has begun, until it is close enough or the tower is
// gone; both ways out lead to the idle trigger.
platform::Routine BossGameplay_Boss_France::HorseStop() {
    for (;;) {
        BossGameplay_Tower* tower = _targetTower();
        if (!tower) break;
        platform::Vector3 d = tower->GetTransform().position() - _position();
        // Height is left out of the distance: a tower offset by (3, 10, 4) counts as 5 units away,
        // which is within the default 6.
        d.y = 0;
        if (d.Magnitude() <= _attackStateHorseIdleDist) break;
        co_await platform::NextFrame();
    }
    if (auto* horse = _horseAnimator.get()) horse->SetTrigger(BossGameplay_Manager::Anim().Idle);
}

void BossGameplay_Boss_France::Attack() {
    if (IsDead()) return;
    BossGameplay_Boss::Attack();
    if (auto* horse = _horseAnimator.get()) horse->SetTrigger(BossGameplay_Manager::Anim().Attack);
}

void BossGameplay_Boss_France::EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) {
    if (IsDead()) return;
    BossGameplay_Boss::EnableDeadState(arrow, arrowTransform);
    // The rider leaves the horse but keeps its place in the world, so the two can fall apart from
    // each other.
    if (platform::Transform* model = _charTransform.get()) model->SetParent(nullptr, true);
    // Both solvers go off, as they would otherwise go on bending the rider's pose toward their
    // targets.
    if (auto* ik = _lookAtIK.get()) ik->SetEnabled(false);
    if (auto* ik = _fullBodyIK.get()) ik->SetEnabled(false);
    if (auto* horse = _horseAnimator.get()) horse->SetTrigger(BossGameplay_Manager::Anim().Death);
}

// Names are matched exactly, and the result is false for an unknown name or when there is no boss
// to receive it. Attack and AttackEnd may be overridden, so the boss's own version runs.
bool BossGameplay_FranceRightHandEvents::HandleMessage(std::string_view name) {
    BossGameplay_Boss* boss = _receiver.get();
    if (!boss) return false;
    if (name == "Attack") {
        boss->Attack();
    } else if (name == "AttackEnd") {
        boss->AttackEnd();
    } else {
        return false;
    }
    return true;
}
