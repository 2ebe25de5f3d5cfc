/*
 * Runs a boss as a state machine. The Decisions coroutine picks a tower, waits out the turn and
 * walks the boss into range; the attack and flinch states then wait for messages that
 * BossGameplay_BossAnimationEvents passes on to Attack, AttackEnd and HitFinished. Projectile hits
 * come in from outside through OnHitReaction, which takes off health and may interrupt with a
 * flinch or end in EnableDeadState. Initialize has to run first, as it sets the manager, the
 * health and the links on the bones that hits are traced by.
 */
#include "boss/boss_gameplay_boss.h"

#include <algorithm>

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_boss_animation_events.h"
#include "boss/boss_gameplay_boss_bone.h"
#include "boss/boss_gameplay_boss_hp_bar.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_tower.h"
#include "boss/boss_grounder_ik.h"
#include "boss/boss_hit_reaction.h"
#include "boss/boss_projector.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/full_body_ik.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

BossGameplay_Boss::BossGameplay_Boss() = default;
BossGameplay_Boss::~BossGameplay_Boss() = default;

// The animated model can move away from the root, so its place counts as the boss's;
// UpdateRootPosition brings the root back to it.
platform::Vector3 BossGameplay_Boss::_position() const {
    const platform::Transform* model = _charTransform.get();
    return model ? model->position() : transform().position();
}

void BossGameplay_Boss::SetTargetTower(BossGameplay_Tower* tower) { targetTower_ = tower; }

void BossGameplay_Boss::Initialize(BossGameplay_Manager& manager) {
    _bossGameplayManager = &manager;
    _startPosition = transform().position();
    hpBar_ = std::make_unique<BossGameplay_Boss_HPBar>();
    hpBar_->Initialize(*this);
    _currentHealthPoints = _healthPoints;
    // Puts the last flinch far enough back that a hit at time 0 already passes the immunity test:
    // 0 - (-d) >= d.
    _lastGetHitTime = -_painImmuneDuration;
    for (auto* bone : gameObject().GetComponentsInChildren<BossGameplay_BossBone>(false)) bone->_bossGameplayBoss = this;
    if (auto* a = _animator.get()) {
        a->SetFloat(BossGameplay_Manager::Anim().WalkSpeed, _walkSpeed);
        a->SetFloat(BossGameplay_Manager::Anim().AttackSpeed, _attackAnimationSpeed);
    }
    _materialPropertyBlock.Clear();
    if (!_meshRenderer.empty() && _meshRenderer.front())
        if (auto m = _meshRenderer.front()->sharedMaterial()) _defaultBossColor = m->GetColor(BossGameplay_Manager::HASH_MAT_Color);
}

void BossGameplay_Boss::PlayStartAnimation() {
    if (auto* a = _animator.get()) a->Play("Boss Roaring", 0, 0);
}

void BossGameplay_Boss::StartBattleButtonPressed() {
    if (hpBar_) hpBar_->ShowHPBar();
    if (!decisions_) decisions_ = StartCoroutine(Decisions());
}

void BossGameplay_Boss::StopDecisions() {
    if (decisions_) StopCoroutine(decisions_);
    decisions_ = {};
}

// Calls one step per frame for the current state. States without a case, such as Attack and
// GetHit, just pass the time until an animation message changes the state.
platform::Routine BossGameplay_Boss::Decisions() {
    // A random start of up to 3 s keeps several bosses from acting in step.
    co_await platform::WaitSeconds(world().random().Range(0.0f, 3.0f));
    for (;;) {
        switch (_currentState) {
            case State::Default: FindNextTarget(); break;
            case State::Turn: CheckAngleToTower(); break;
            case State::Walk: CheckDistanceToTower(); break;
            case State::AttackLaser: LaserAttackUpdate(); break;
            default: break;
        }
        // A step above may have called StopDecisions, which empties the handle, and the loop must
        // then end from within.
        if (!decisions_) co_return;
        co_await platform::NextFrame();
    }
}

void BossGameplay_Boss::FindNextTarget() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager || manager->_bossGameplayTowers.empty()) {
        StopDecisions();
        return;
    }
    std::vector<BossGameplay_Tower*>& candidates = candidates_;
    candidates.clear();
    for (auto& t : manager->_bossGameplayTowers)
        if (t) candidates.push_back(t.get());
    int busy = 0;
    for (auto& b : manager->_bossGameplayBosses)
        if (b && b.get() != this && b->_targetTower()) ++busy;
    // Taken towers are dropped just while there are more towers than other bosses with a target,
    // so at least one remains: 3 towers and 2 such bosses leave 1 or more, but with 2 and 2 the
    // list stays whole and a tower is shared.
    if (busy < static_cast<int>(candidates.size())) {
        std::erase_if(candidates, [&](BossGameplay_Tower* t) {
            return std::any_of(manager->_bossGameplayBosses.begin(), manager->_bossGameplayBosses.end(),
                               [&](auto& b) { return b && b.get() != this && b->_targetTower() == t; });
        });
    }
    const platform::Vector3 from = _position();
    const auto nearest = [&]() -> std::size_t {
        // A squared distance, so a tower 100 units away or more does not win; if none is nearer,
        // index 0 is returned, which is why an empty list is caught before the call.
        float best = 10000;
        std::size_t at = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const float d = (candidates[i]->GetTransform().position() - from).SqrMagnitude();
            if (d < best) best = d, at = i;
        }
        return at;
    };
    if (candidates.empty()) {
        StopDecisions();
        return;
    }
    std::size_t pick = nearest();
    // With three or more candidates, about half the time the nearest is removed and the search
    // repeated: distances of 10, 20 and 30 give 20. The index has to be found anew, as erasing
    // shifts the list.
    if (world().random().Value() > 0.5f && candidates.size() > 2) {
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        pick = nearest();
    }
    SetTargetTower(candidates[pick]);
    CheckRotationToTower();
}

// Unsigned angle on the ground plane, 0 to 180. Without a target, or with one right above or
// below, it is -1, which callers read as already facing it.
float BossGameplay_Boss::AngleToTarget() const {
    const BossGameplay_Tower* tower = _targetTower();
    const platform::Transform* model = _charTransform ? _charTransform.get() : &transform();
    if (!tower) return -1;
    platform::Vector3 way = tower->GetTransform().position() - model->position();
    way.y = 0;
    if (way.SqrMagnitude() < 1e-8f) return -1;
    platform::Vector3 forward = model->forward();
    forward.y = 0;
    return platform::Vector3::Angle(forward, way);
}

void BossGameplay_Boss::CheckRotationToTower() {
    const float angle = AngleToTarget();
    if (angle > 5) {
        // An angle above 5 implies a target, since AngleToTarget gives -1 without one, so the
        // pointer can be used unchecked.
        platform::Vector3 p = _targetTower()->GetTransform().position();
        p.y = _position().y;
        SetTurnState(p);
    } else {
        SetWalkState();
    }
}

void BossGameplay_Boss::SetTurnState(platform::Vector3 point) {
    const platform::Transform* model = _charTransform ? _charTransform.get() : &transform();
    const platform::Vector3 local = model->InverseTransformPoint(point);
    if (auto* a = _animator.get())
        a->SetTrigger(local.x > 0 ? BossGameplay_Manager::Anim().TurnRight : BossGameplay_Manager::Anim().TurnLeft);
    _currentState = State::Turn;
}

// Rotates nothing itself: it waits for the angle to fall below 5 while the turn animation plays.
void BossGameplay_Boss::CheckAngleToTower() {
    if (TowerIsDestroyed()) return;
    const float angle = AngleToTarget();
    if (angle < 5) SetWalkState();
}

void BossGameplay_Boss::SetWalkState() {
    _currentState = State::Walk;
    UpdateRootPosition();
    if (auto* a = _animator.get()) a->SetTrigger(BossGameplay_Manager::Anim().Walk);
}

// Moves the root to the model without a visible jump. Moving a parent carries the child along:
// with the root at 0 and the model at 5, the model would land at 10, so it is put back to its
// saved pose. The bar's pose is saved and restored around the move for the same reason.
void BossGameplay_Boss::UpdateRootPosition() {
    platform::Transform* model = _charTransform.get();
    if (!model || model == &transform()) return;
    platform::Vector3 barPos;
    platform::Quaternion barRot;
    if (hpBar_) hpBar_->SavePosRot(barPos, barRot);
    const platform::Vector3 p = model->position();
    const platform::Quaternion q = model->rotation();
    transform().SetPositionAndRotation(p, q);
    model->SetPositionAndRotation(p, q);
    if (hpBar_) hpBar_->SetSavedPosRot(barPos, barRot);
}

void BossGameplay_Boss::CheckDistanceToTower() {
    if (TowerIsDestroyed()) return;
    platform::Vector3 d = _targetTower()->GetTransform().position() - _position();
    d.y = 0;
    if (d.SqrMagnitude() <= _distanceToTower * _distanceToTower) SetAttackState();
    RotateToTower(d);
}

void BossGameplay_Boss::RotateToTower(platform::Vector3 direction) {
    platform::Transform* model = _charTransform ? _charTransform.get() : &transform();
    if (direction.SqrMagnitude() < 1e-8f) return;
    const platform::Quaternion look = platform::Quaternion::LookRotation(direction);
    // At most 20 degrees per second, so 1 degree in a frame of 0.05 s.
    model->SetRotation(platform::Quaternion::RotateTowards(model->rotation(), look, 20 * world().time().deltaTime));
}

void BossGameplay_Boss::SetAttackState() {
    BossGameplay_Tower* tower = _targetTower();
    const auto& ids = BossGameplay_Manager::Anim();
    int trigger = ids.AttackLeg;
    if (!tower || !tower->_legAttack) trigger = world().random().Value() > 0.5f ? ids.Attack : ids.AttackV2;
    if (auto* a = _animator.get()) a->SetTrigger(trigger);
    _currentState = State::Attack;
}

// More than a test: on true it has also dropped the target, reset the state or stopped the loop,
// and set the Idle trigger. Callers must return at once, as the target is now null.
bool BossGameplay_Boss::TowerIsDestroyed() {
    BossGameplay_Tower* tower = _targetTower();
    if (tower && !tower->_destroyed) return false;
    SetTargetTower(nullptr);
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (manager && !manager->_bossGameplayTowers.empty())
        _currentState = State::Default;
    else
        StopDecisions();
    if (auto* a = _animator.get()) a->SetTrigger(BossGameplay_Manager::Anim().Idle);
    return true;
}

// Another boss may have destroyed the tower during the swing, hence the check. The target is
// dropped either way, so the search after AttackEnd starts without one.
void BossGameplay_Boss::Attack() {
    BossGameplay_Tower* tower = _targetTower();
    if (tower && !tower->_destroyed)
        if (BossGameplay_Manager* manager = _bossGameplayManager.get()) manager->DestroyTower(*tower, *this);
    SetTargetTower(nullptr);
}

void BossGameplay_Boss::AttackEnd() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager || manager->_bossGameplayTowers.empty()) {
        StopDecisions();
        return;
    }
    _currentState = State::Default;
}

void BossGameplay_Boss::OnHitReaction(BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                                      platform::Collider& hitCollider, platform::Vector3 rayDirection,
                                      platform::Vector3 hitPoint, float damage) {
    if (GetHitCondition() || _paused) return;
    // Comes before the damage, because a deadly hit disables _hitReaction.
    if (auto* reaction = _hitReaction.get()) reaction->Hit(hitCollider, rayDirection * _hitForce, hitPoint);
    OnHitReaction(&arrow, &arrowTransform, damage);
    // The damage is already taken; a boss that is flinching or has just died gets no new flinch,
    // head-hit report or sound.
    if (_currentState == State::GetHit || _currentState == State::Dead) return;
    const bool head = &hitCollider == _headCollider.get();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (head && manager) manager->BossHeadHit();
    // With a duration of 5 and the last flinch at time 10, a hit at 12 costs health but does not
    // interrupt; one at 15 does. Head hits are reported above in either case.
    const bool open = !_painImmune || world().time().time - _lastGetHitTime >= _painImmuneDuration;
    const auto& ids = BossGameplay_Manager::Anim();
    platform::Animator* a = _animator.get();
    if (open) {
        if (head) {
            SetGetHitState();
            if (a) a->SetTrigger(ids.HeadHit);
        } else if (&hitCollider == _rightHandCollider.get()) {
            SetGetHitState();
            if (a) a->SetTrigger(ids.RightHandHit);
        } else if (&hitCollider == _leftHandCollider.get()) {
            SetGetHitState();
            if (a) a->SetTrigger(ids.LeftHandHit);
        } else if (&hitCollider == _leftLegCollider.get() || &hitCollider == _rightLegCollider.get()) {
            const bool left = &hitCollider == _leftLegCollider.get();
            SetGetHitState();
            const float variant = _randomLegsHitAnimVariant[static_cast<std::size_t>(world().random().Range(0, 3))];
            if (a) {
                // The variant goes first, so the triggered animation starts with it.
                a->SetFloat(left ? ids.LeftLegHitVariant : ids.RightLegHitVariant, variant);
                a->SetTrigger(left ? ids.LeftLegHit : ids.RightLegHit);
            }
        }
    }
    (void)audioManager::PlayFxAudioStatic(head ? audioManager::FxType::bossDefeat : audioManager::FxType::arrowHit);
    // A failing vibration must not abort the handling of the hit.
    try {
        Keldrath_Game::VibrationsManager::PlayHaptic();
    } catch (...) {
    }
}

void BossGameplay_Boss::SetGetHitState() {
    _currentState = State::GetHit;
    _lastGetHitTime = world().time().time;
}

bool BossGameplay_Boss::HeadColliderHit(const platform::Collider& collider) const { return &collider == _headCollider.get(); }

const platform::ObjectTemplate* BossGameplay_Boss::GetHeadHitBloodParticles() const {
    if (_headHitBloodParticles) return _headHitBloodParticles;
    return _bossGameplayManager ? _bossGameplayManager->OnArrowHitBossHeadFX() : nullptr;
}

const platform::ObjectTemplate* BossGameplay_Boss::GetHitBloodParticles() const {
    return _bossGameplayManager ? _bossGameplayManager->OnArrowHitBossFX() : nullptr;
}

// Takes the health off; arrow and transform may be null, and EnableDeadState then falls back on
// the boss's own direction and place. The clamp stops 30 - 50 at 0, so the bar's share stays
// within 0 to 1.
void BossGameplay_Boss::OnHitReaction(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform, float damage) {
    if (IsDead() || _paused) return;
    _currentHealthPoints = std::clamp(_currentHealthPoints - damage, 0.0f, _healthPoints);
    if (hpBar_) hpBar_->ChangeBarFill(_healthPoints > 0 ? _currentHealthPoints / _healthPoints : 0);
    if (_currentHealthPoints <= 0) EnableDeadState(arrow, arrowTransform);
}

void BossGameplay_Boss::EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform) {
    if (IsDead()) return;
    _currentState = State::Dead;
    if (auto* g = grounderIK.get()) {
        g->SetEnabled(false);
        if (auto* body = bodyIK.get()) body->SetEnabled(false);
    }
    if (auto* manager = _bossGameplayManager.get()) manager->SetLastBossKillArrow(arrow);
    if (hpBar_) hpBar_->HideHPBar();
    StopDecisions();
    if (auto* h = _hitReaction.get()) h->SetEnabled(false);
    // An active animator would keep writing the bones' pose over the ragdoll physics.
    if (auto* a = _animator.get()) a->SetEnabled(false);
    if (auto* p = _projector.get()) p->SetEnabled(false);
    if (auto* body = _charRigidbody.get()) body->SetIsKinematic(true);
    if (auto* c = _charCollider.get()) c->SetEnabled(false);
    platform::Ref<BossGameplay_Boss> self(this);
    platform::Tween::Float(0, 1, 1, [self](float v) {
        if (self) self->SetGrayColor(v);
    }).SetEase(platform::Ease::InQuad).SetLink(gameObject());
    // Stored by value as a fallback, since the projectile may be gone by the time RagdollPush
    // needs them.
    const platform::Vector3 direction = arrowTransform ? arrowTransform->forward() : transform().forward();
    const platform::Vector3 point = arrowTransform ? arrowTransform->position() : _position();
    StartCoroutine(RagdollPush(arrow, direction, point));
}

platform::Routine BossGameplay_Boss::RagdollPush(platform::Ref<BossGameplay_Arrow> arrow, platform::Vector3 direction,
                                                 platform::Vector3 point) {
    while (_bossGameplayManager && _bossGameplayManager->_SlowMotionOn) co_await platform::WaitFixedStep();
    if (arrow) {
        direction = arrow->transform().forward();
        point = arrow->transform().position();
    }
    platform::Rigidbody* nearest = nullptr;
    float best = 10000;
    for (auto& ref : _ragdollRigidbodies) {
        platform::Rigidbody* body = ref.get();
        if (!body) continue;
        body->SetIsKinematic(false);
        const float d = platform::Vector3::Distance(body->position(), point);
        // The impulse fades with distance from the hit: 2400 at 0, 1200 at 7.5, and 0 from 15 on,
        // where min keeps it from turning negative.
        body->AddForceAtPosition(direction * (2400 * (1 - std::min(d / 15, 1.0f))), point, platform::ForceMode::Impulse);
        if (d < best) best = d, nearest = body;
    }
    if (!nearest) co_return;
    platform::Ref<platform::Rigidbody> target(nearest);
    // The nearest body is pushed for about 6 s more, some 300 steps at 0.02 s; it is checked each
    // time because the boss may be removed meanwhile.
    for (float left = 6; left > 0; left -= world().time().fixedDeltaTime) {
        if (!target) co_return;
        target->AddForce(direction * 2400, platform::ForceMode::Force);
        co_await platform::WaitFixedStep();
    }
}

void BossGameplay_Boss::SetGrayColor(float percent) {
    const float t = std::clamp(percent, 0.0f, 1.0f);
    const platform::Color c{_defaultBossColor.r + t * (_deadBossColor.r - _defaultBossColor.r),
                            _defaultBossColor.g + t * (_deadBossColor.g - _defaultBossColor.g),
                            _defaultBossColor.b + t * (_deadBossColor.b - _defaultBossColor.b),
                            _defaultBossColor.a + t * (_deadBossColor.a - _defaultBossColor.a)};
    for (auto& r : _meshRenderer) {
        if (!r) continue;
        // Read first, so other properties already set on the renderer survive the write.
        r->GetPropertyBlock(_materialPropertyBlock);
        _materialPropertyBlock.SetColor(BossGameplay_Manager::HASH_MAT_Color, c);
        r->SetPropertyBlock(_materialPropertyBlock);
    }
}

// Ends the flinch. A target still standing is taken up again with a fresh angle check, since the
// boss may no longer face it; otherwise Default leads to a new search.
void BossGameplay_Boss::HitFinished() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (IsDead()) return;
    if (!manager || manager->_bossGameplayTowers.empty()) {
        StopDecisions();
        return;
    }
    BossGameplay_Tower* tower = _targetTower();
    if (tower && !tower->_destroyed)
        CheckRotationToTower();
    else
        _currentState = State::Default;
}

void BossGameplay_Boss::PauseBoss() {
    // A second pause would store the speed 0, and the boss would stay frozen after ResumeBoss.
    if (_paused) return;
    _paused = true;
    if (auto* a = _animator.get()) {
        _prevAnimatorSpeed = a->speed;
        a->speed = 0;
    }
}

void BossGameplay_Boss::ResumeBoss() {
    if (!_paused) return;
    _paused = false;
    if (auto* a = _animator.get()) a->speed = _prevAnimatorSpeed;
}

void BossGameplay_Boss::StepDown() {
    if (auto* manager = _bossGameplayManager.get()) manager->BossStepDown();
}

void BossGameplay_Boss::TurnStepDown() {
    if (auto* manager = _bossGameplayManager.get()) manager->BossTurnStepDown();
}

void BossGameplay_Boss::LeftLegStep() {
    if (auto* p = leftLegStepParticle.get()) {
        p->Stop(true);
        p->Play(true);
    }
}

void BossGameplay_Boss::RightLegStep() {
    if (auto* p = rightLegStepParticle.get()) {
        p->Stop(true);
        p->Play(true);
    }
}

void BossGameplay_Boss::SetSkin(BossSkin skin) {
    // All off first, then the chosen list on: an object shared by two skins ends up visible if the
    // chosen one holds it.
    for (auto& list : _skins)
        for (auto& o : list)
            if (o) o->SetActive(false);
    for (auto& o : _skins[static_cast<std::size_t>(skin)])
        if (o) o->SetActive(true);
}

// ---- the bone and the animation relay ----

void BossGameplay_BossBone::OnCollisionEnter(const platform::Collision& collision) {
    BossGameplay_Boss* boss = _bossGameplayBoss.get();
    // Each bone plays the effect once, and two per boss are the most: a count of 2 fails the test.
    if (_fxPlayed || !boss || !boss->IsDead() || boss->_fallFXPlaysCount > 1) return;
    if (!collision.gameObject || collision.gameObject->layer != BossGameplay_Manager::LAYER_GROUND) return;
    _fxPlayed = true;
    ++boss->_fallFXPlaysCount;
    BossGameplay_Manager* manager = boss->_bossGameplayManager.get();
    if (!manager) return;
    const platform::Vector3 at = collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();
    (void)manager->GetParticlesPoolSystem().CreateParticles(manager->OnBossFallFX(), at + platform::Vector3{0, 1, 0});
}

// False for an unknown name or a missing boss, so the caller can tell the message was not taken.
bool BossGameplay_BossAnimationEvents::HandleMessage(std::string_view name) {
    BossGameplay_Boss* boss = _bossGameplayBoss.get();
    if (!boss) return false;
    if (name == "Attack") boss->Attack();
    else if (name == "AttackEnd") boss->AttackEnd();
    else if (name == "LaserAttackBegin") boss->LaserAttackBegin();
    else if (name == "StepDown") boss->StepDown();
    else if (name == "TurnStepDown") boss->TurnStepDown();
    else if (name == "HitFinished") boss->HitFinished();
    else if (name == "LeftLegStep") boss->LeftLegStep();
    else if (name == "RightLegStep") boss->RightLegStep();
    else return false;
    return true;
}
