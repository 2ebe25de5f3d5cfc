/*
 * Flies a boss along a path while its head tracks a randomly chosen standing tower, and runs its
 * attack as a second coroutine beside the decisions loop. The two coroutines and the hit timer
 * coordinate only through _currentState: flight and aiming advance in Default, while Attack and
 * GetHit hold the body in place. A hit takes the state away from a running attack, which notices
 * at its next check and gives up. Initialize must come first, since it sets the manager, health
 * and path the rest reads.
 */
#include "boss/boss_gameplay_boss_dragon.h"

#include <algorithm>

#include "battle/units/dragon_animations.h"
#include "boss/boss_gameplay_boss_bone.h"
#include "boss/boss_gameplay_boss_dragon_ball.h"
#include "boss/boss_gameplay_boss_hp_bar.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_tower.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

void BossGameplay_Boss_Dragon::Initialize(BossGameplay_Manager& manager) {
    _bossGameplayManager = &manager;
    hpBar_ = std::make_unique<BossGameplay_Boss_HPBar>();
    hpBar_->Initialize(*this);
    _currentHealthPoints = _healthPoints;
    for (auto* bone : gameObject().GetComponentsInChildren<BossGameplay_BossBone>(false)) bone->_bossGameplayBoss = this;
    _materialPropertyBlock.Clear();
    // Its first renderer is the head; the body's colour is the second's.
    if (_meshRenderer.size() > 1 && _meshRenderer[1])
        if (auto m = _meshRenderer[1]->sharedMaterial()) _defaultBossColor = m->GetColor(BossGameplay_Manager::HASH_MAT_Color);
    // An empty path leaves the dragon where it was placed. _startPosition is read after the move,
    // so with a path it is the point at distance 0.
    _dragonPath = BossDragonPath(_pathPoints);
    _distanceTravelled = 0;
    if (!_dragonPath.empty()) transform().SetPosition(_dragonPath.PointAtDistance(0));
    _startPosition = transform().position();
    if (auto* tail = _dragonAnimations.get()) tail->Init();
}

void BossGameplay_Boss_Dragon::StartBattleButtonPressed() {
    BossGameplay_Boss::StartBattleButtonPressed();
    // Counts the first interval from the start of battle. Pressed at time 40 with an interval of
    // 6, the first attack waits until the time passes 46; with the stamp left at 0 it would begin
    // on the first update that has a target.
    _lastAttackTime = world().time().time;
}

platform::Routine BossGameplay_Boss_Dragon::Decisions() {
    // It runs at once, before its handle is stored: the handle is read only after a wait.
    for (;;) {
        // In other states the distance flown stands still too, so the dragon later goes on from
        // the same point without a jump.
        if (_currentState == State::Default && !_paused) DefaultStateUpdate();
        co_await platform::NextFrame();
        if (!decisions_) co_return;
    }
}

void BossGameplay_Boss_Dragon::DefaultStateUpdate() {
    const float dt = world().time().deltaTime;
    // Grows without being wrapped here, so PointAtDistance has to accept distances beyond the
    // path's length. At speed 3 a 0.02 second frame adds 0.06.
    _distanceTravelled += _flyingSpeed * dt;
    if (!_dragonPath.empty()) transform().SetPosition(_dragonPath.PointAtDistance(_distanceTravelled));
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    BossGameplay_Tower* target = _targetTower();
    if (!target || target->_destroyed) {
        // Cleared before the early returns below, so a fallen tower is not kept as the target when
        // nothing replaces it.
        SetTargetTower(nullptr);
        if (!manager) return;
        std::vector<BossGameplay_Tower*> standing;
        for (auto& t : manager->_bossGameplayTowers)
            if (t && !t->_destroyed) standing.push_back(t.get());
        // The last tower down: it flies on, aiming at nothing.
        if (standing.empty()) return;
        // The index is valid only if Range leaves out its upper bound: with three towers standing
        // it must give 0, 1 or 2.
        target = standing[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(standing.size())))];
        SetTargetTower(target);
    }
    if (platform::Transform* head = _headTransform.get()) {
        // Points from the tower to the head, so the head's forward axis is turned away from the
        // target. SpawnBall relies on this when it fires along the negated forward.
        const platform::Vector3 away = head->position() - target->GetTransform().position();
        // A head almost on top of the tower gives no usable direction, so it keeps its rotation.
        if (away.SqrMagnitude() > 1e-8f) {
            const platform::Quaternion look = platform::Quaternion::LookRotation(away, platform::Vector3::Up());
            // Turns by a limited step instead of snapping: speed 90 over 0.02 seconds allows 1.8
            // per frame.
            head->SetRotation(platform::Quaternion::RotateTowards(head->rotation(), look, _headRotationSpeed * dt));
        }
    }
    const float now = world().time().time;
    if (now - _lastAttackTime > _attackInterval) {
        _currentState = State::Attack;
        _lastAttackTime = now;
        // Keeps to one attack at a time. An older routine still waiting tests the same state and
        // could take the new Attack for its own.
        if (attack_) StopCoroutine(attack_);
        attack_ = StartCoroutine(AttackRoutine());
    }
}

platform::Routine BossGameplay_Boss_Dragon::AttackRoutine() {
    // Each beat counts only unpaused game time.
    const auto beat = [this](float& left) {
        // Takes the frame's time off first, then tells whether to wait again. With 0.7 left and
        // frames of 0.25 it goes 0.45, 0.2, -0.05, so the beat lasts two waits. While paused
        // nothing is taken off and the wait goes on.
        if (!_paused) left -= world().time().deltaTime;
        return left > 0;
    };
    platform::Animator* a = _animator.get();
    if (!a) co_return;
    a->SetTrigger(BossGameplay_Manager::Anim().OpenHead);
    platform::ParticleSystem* flame = _flameParticle.get();
    if (!flame) co_return;
    flame->Play(true);
    for (float left = kFlameSeconds; beat(left);) co_await platform::NextFrame();
    // A hit or death during the flame has changed the state, and then no ball is spat.
    if (_currentState != State::Attack) co_return;
    SpawnBall();
    for (float left = kBallSeconds; beat(left);) co_await platform::NextFrame();
    if (_currentState != State::Attack) co_return;
    if (auto* animator = _animator.get()) animator->SetTrigger(BossGameplay_Manager::Anim().Idle);
    for (float left = kIdleSeconds; beat(left);) co_await platform::NextFrame();
    // Only its own state is undone: a GetHit or Dead set during the last beat stays.
    if (_currentState == State::Attack) _currentState = State::Default;
}

void BossGameplay_Boss_Dragon::SpawnBall() {
    platform::Transform* spawn = _spawnBallPoint.get();
    platform::Transform* head = _headTransform.get();
    if (!spawn || !head || !_dragonBall) return;
    platform::GameObject& ball =
        world().Instantiate(*_dragonBall, spawn->position(), platform::Quaternion::Identity(), nullptr);
    ++ballsSpawned;
    _currentBall = ball.GetComponent<BossGameplay_Boss_DragonBall>();
    // The minus matches DefaultStateUpdate, which points the head's forward away from the tower.
    if (auto* b = _currentBall.get()) b->SetFlyDirection(-head->forward(), this);
}

void BossGameplay_Boss_Dragon::OnHitReaction(BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                                             platform::Collider& hitCollider, platform::Vector3 /*rayDirection*/,
                                             platform::Vector3 /*hitPoint*/, float damage) {
    if (IsDead() || _paused) return;
    // May change the state, so it is read again below. A hit landing during GetHit still passes
    // its damage on here but does not restart the reaction: after hits at 10 and 11 seconds the
    // hold still ends at 12.
    BossGameplay_Boss::OnHitReaction(&arrow, &arrowTransform, damage);
    if (_currentState == State::GetHit || _currentState == State::Dead) return;
    const bool head = HeadColliderHit(hitCollider);
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (head && manager) manager->BossHeadHit();
    (void)audioManager::PlayFxAudioStatic(head ? audioManager::FxType::bossDefeat : audioManager::FxType::arrowHit);
    if (auto* a = _animator.get()) a->SetTrigger(BossGameplay_Manager::Anim().HeadHit);
    SetGetHitState();
    // A timer left from an earlier hit would otherwise cut this hold short.
    hitEnd_.Kill();
    platform::DelayOptions options;
    options.fixedStep = true;
    options.link = &gameObject();
    hitEnd_ = world().Delay(kHitSeconds, [self = platform::Ref<BossGameplay_Boss_Dragon>(this)] {
        // Death does not cancel this timer, so the state test is what keeps a dead dragon from
        // returning to Default. The Ref covers a dragon that is gone by then.
        if (self && self->_currentState == State::GetHit) self->_currentState = State::Default;
    }, options);
    try {
        // Haptics are optional: a failure is swallowed so that it cannot escape into the caller of
        // the hit.
        Keldrath_Game::VibrationsManager::PlayHaptic();
    } catch (...) {
    }
}

bool BossGameplay_Boss_Dragon::HeadColliderHit(const platform::Collider& collider) const {
    // Compares addresses, so an empty slot never matches, and with no colliders listed every hit
    // counts as a body hit.
    return std::any_of(_headColliders.begin(), _headColliders.end(), [&](auto& c) { return c.get() == &collider; });
}

const platform::ObjectTemplate* BossGameplay_Boss_Dragon::GetHeadHitBloodParticles() const {
    // Null without a manager, so callers need to allow for no effect.
    return _bossGameplayManager ? _bossGameplayManager->OnArrowHitBossDragonHeadFX() : nullptr;
}

void BossGameplay_Boss_Dragon::EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) {
    // A second killing call must not run the base death again.
    if (IsDead()) return;
    if (auto* tail = _dragonAnimations.get()) tail->StopAnimCoroutine();
    if (attack_) StopCoroutine(attack_);
    // Emptied so that attackRunning() reports false once the attack is stopped.
    attack_ = {};
    BossGameplay_Boss::EnableDeadState(arrow, arrowTransform);
}

void BossGameplay_Boss_Dragon::PauseBoss() {
    BossGameplay_Boss::PauseBoss();
    // The ball is an object of its own, so it has to be told; the Ref is empty before the first
    // one is spat.
    if (auto* ball = _currentBall.get()) ball->OnPauseBoss();
}

void BossGameplay_Boss_Dragon::ResumeBoss() {
    BossGameplay_Boss::ResumeBoss();
    if (auto* ball = _currentBall.get()) ball->OnResumeBoss();
}
