/*
 * Runs an archer's repeating shot cycle and its fall. StartAiming waits for readiness and puts an
 * arrow in the bow, animation messages then start the bow clip and the Aiming routine, and Aiming
 * releases the arrow. The arrow's trigger callback picks the next boss, turns the archer and
 * queues StartAiming again, while the rig weight's way back to 0 restores readiness. _currentState
 * gates these steps, so late events and tween completions can't revive an archer that is dead or
 * has won. Death stops the cycle and hands the body to Fall, then Bounce.
 */
#include "boss/boss_gameplay_archer.h"

#include <algorithm>
#include <vector>

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/rig.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/tween/path_options.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_value.h"

namespace {

// Works on copies of the vectors, so flattening the heights doesn't touch the caller's values.
float HorizontalDistance(platform::Vector3 a, platform::Vector3 b) {
    a.y = b.y = 0;
    return platform::Vector3::Distance(a, b);
}

}  // namespace

void BossGameplay_Archer::Initialize(BossGameplay_Manager& manager, float archersDamage) {
    _bossGameplayManager = &manager;
    _damage = archersDamage;
    // Captured before any shot moves the aim target; ReturnAim later brings it back to this local
    // position.
    if (auto* aim = _aimTargetTransform.get()) _aimTransformDefaultLocalPosition = aim->localPosition();
    _materialPropertyBlock.Clear();
    if (auto* r = _archerRenderer.get())
        if (auto m = r->sharedMaterial()) _defaultArcherColor = m->GetColor(BossGameplay_Manager::HASH_MAT_Color);
    // StartAiming waits for this state, so no shot begins before initialization.
    _currentState = State::ReadyForShoot;
}

void BossGameplay_Archer::SetStartBoss(BossGameplay_Boss* boss) { _targetBoss = boss; }

void BossGameplay_Archer::StartBattleButtonPressed() {
    _gameplayStarted = true;
    // Without a boss to aim at (a scene without one) it stands and waits.
    if (!_targetBoss) return;
    // A set handle means a shot is already queued, so pressing again doesn't start a second
    // routine.
    if (!startAiming_) startAiming_ = StartCoroutine(StartAiming());
}

// Can be queued while the previous shot is still finishing: it waits, frame by frame, until the
// rig tween's completion sets ReadyForShoot.
platform::Routine BossGameplay_Archer::StartAiming() {
    while (_currentState != State::ReadyForShoot) co_await platform::NextFrame();
    _currentState = State::Shooting;
    // The random delay lets archers that start together draw at different moments.
    co_await platform::WaitSeconds(world().random().Range(0.25f, 1.5f));
    // Cleared here rather than at the end, so that the turn after this shot can queue the next
    // StartAiming.
    startAiming_ = {};
    if (auto* a = _playerAnimator.get()) a->SetTrigger(BossGameplay_Manager::Anim().Aim);
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager || !manager->_bossGameplayArrowsPool) co_return;
    BossGameplay_Arrow* arrow = manager->_bossGameplayArrowsPool->GetFreeArrow();
    // Kept so that Aiming can shoot this arrow, or Die can reset it if it hasn't left the bow.
    _currentArrow = arrow;
    platform::Transform* bow = _longbowTransform.get();
    platform::Transform* start = _arrowStartPosition.get();
    if (arrow && bow && start) arrow->SpawnInLongbow(*this, *bow, *start, true);
}

void BossGameplay_Archer::StartAimEvent() {
    if (_currentState != State::Shooting) return;
    if (auto* bow = _longbowAnimation.get()) bow->Play();
}

// Brings the rig to full weight over one second while Aiming moves the target. A repeated event
// replaces the running Aiming routine instead of adding another.
void BossGameplay_Archer::AimReadyEvent() {
    if (_currentState != State::Shooting) return;
    SetRigWeight(1, 1, false);
    if (aiming_) StopCoroutine(aiming_);
    aiming_ = StartCoroutine(Aiming());
}

// Moves the rig weight from its present value to the given one. The tween itself runs from 0 to 1
// and reads rigFrom_ and rigTo_ on each update, so a restarted tween follows the new values: a
// weight of 0.4 sent to 1 is at 0.7 halfway through.
void BossGameplay_Archer::SetRigWeight(float weight, float seconds, bool thenReady) {
    platform::Rig* rig = _hipsRig.get();
    rigFrom_ = rig ? rig->weight : 0;
    rigTo_ = weight;
    rigThenReady_ = thenReady;
    // The shots' one-second turns restart the kept tween from where the weight stands.
    const bool kept = seconds == kRigSeconds;
    // rigKept_ tells the reusable one-second tween from a one-off of another length, such as the
    // half-second one used on victory, which must not be restarted in its place.
    if (kept && rigKept_ && _rigWeightTween) {
        _rigWeightTween.Restart();
        return;
    }
    _rigWeightTween.Kill();
    platform::Ref<BossGameplay_Archer> self(this);
    _rigWeightTween = platform::Tween::Float(0, 1, seconds,
                                             [self](float k) {
                                                 if (self && self->_hipsRig)
                                                     self->_hipsRig->weight = platform::TweenValue<float>::Lerp(
                                                         self->rigFrom_, self->rigTo_, k);
                                             })
                          .SetEase(platform::Ease::InOutQuad)
                          .SetUpdate(platform::TweenUpdate::Fixed)
                          .SetAutoKill(!kept)
                          .SetLink(gameObject())
                          .OnComplete([self] {
                              // Only a shot still in progress becomes ready again; Dead and
                              // Default are left as they are.
                              if (self && self->rigThenReady_ && self->_currentState == State::Shooting)
                                  self->_currentState = State::ReadyForShoot;
                          });
    rigKept_ = kept;
}

// Moves the aim target until it lines up with a bone of the boss, shoots along the line reached,
// then lowers the rig and returns the aim. The handle is cleared on each exit, because aiming()
// reports from it.
platform::Routine BossGameplay_Archer::Aiming() {
    auto& random = world().random();
    co_await platform::WaitSeconds(random.Range(0.0f, 0.5f));
    BossGameplay_Boss* boss = _targetBoss.get();
    platform::Transform* bone = nullptr;
    if (boss) bone = random.Value() > 0.5f ? boss->GetHeadTransform() : boss->GetMiddleSpineTransform();
    // A boss lacking the chosen bone is aimed at through its own transform.
    if (!bone && boss) bone = &boss->GetTransform();
    const float speed = random.Range(1.0f, 2.0f);
    const platform::Vector3 offset{0, _bossBoneUpOffset, 0};
    platform::Transform* aim = _aimTargetTransform.get();
    platform::Transform* rigged = _rigedBoneTransform.get();
    if (!aim || !rigged || !bone) {
        aiming_ = {};
        co_return;
    }
    // The boss may be destroyed between frames, so the bone is held by a reference that is checked
    // on each pass. If it goes, the loop ends and the arrow flies in the direction reached so far.
    platform::Ref<platform::Transform> boneRef(bone);
    for (;;) {
        if (!boneRef) break;
        const platform::Vector3 from = rigged->position();
        // The goal lies 2 units from the rigged bone toward the boss and is worked out afresh each
        // frame, so it follows a moving boss.
        const platform::Vector3 goal = from + (boneRef->position() + offset - from).Normalized() * 2;
        const platform::Vector3 gap = goal - aim->position();
        const float step = speed * world().time().deltaTime;
        // Snaps to the goal when it is within one step, which avoids overshooting. At speed 1.5
        // and a frame of 0.02 s the step is 0.03 units.
        aim->SetPosition(gap.Magnitude() <= step ? goal : aim->position() + gap.Normalized() * step);
        if ((goal - aim->position()).SqrMagnitude() <= kAimReachedSqr) break;
        co_await platform::NextFrame();
    }
    if (BossGameplay_Arrow* arrow = _currentArrow.get()) {
        ++shots;
        arrow->Shoot((aim->position() - rigged->position()).Normalized(), true);
    }
    // Once shot, the arrow is no longer held, so a later Die won't reset it in flight.
    _currentArrow = nullptr;
    co_await platform::WaitSeconds(0.7f);
    // No await separates these calls, so they all run in the same frame and the clip doesn't play
    // through.
    if (auto* bow = _longbowAnimation.get()) {
        bow->Play();
        bow->Sample();
        bow->Stop();
    }
    // The third argument lets the end of this one-second turn make the archer ready again; the aim
    // is back after 0.6 s, so the Idle trigger comes first.
    SetRigWeight(0, 1, true);
    ReturnAim(*aim);
    aiming_ = {};
}

void BossGameplay_Archer::ReturnAim(platform::Transform& aim) {
    // Must be set before the restart, since the kept tween reads its starting point from this
    // field.
    aimFrom_ = aim.localPosition();
    if (_aimTargetMoveTween) {
        _aimTargetMoveTween.Restart();
        return;
    }
    platform::Ref<BossGameplay_Archer> self(this);
    _aimTargetMoveTween = platform::Tween::Float(0, 1, 0.6f,
                                                 [self](float k) {
                                                     platform::Transform* a = self ? self->_aimTargetTransform.get() : nullptr;
                                                     if (a)
                                                         a->SetLocalPosition(platform::TweenValue<platform::Vector3>::Lerp(
                                                             self->aimFrom_, self->_aimTransformDefaultLocalPosition, k));
                                                 })
                              .SetEase(platform::Ease::InOutQuad)
                              .SetAutoKill(false)
                              .SetLink(gameObject())
                              .OnComplete([self] {
                                  if (self && self->_playerAnimator)
                                      self->_playerAnimator->SetTrigger(BossGameplay_Manager::Anim().Idle);
                              });
}

// Scales the base force by the curve at the horizontal distance to the boss's spine, or to the
// boss itself if it has no spine. Without a boss the distance is 0. The default curve is 1, which
// leaves the force at 15.
float BossGameplay_Archer::GetShootForce() {
    BossGameplay_Boss* boss = _targetBoss.get();
    const platform::Transform* spine = boss ? boss->GetMiddleSpineTransform() : nullptr;
    const platform::Vector3 at = spine ? spine->position() : (boss ? boss->_position() : transform().position());
    return _shootForce * _shootForceDistCurve.Evaluate(HorizontalDistance(transform().position(), at));
}

platform::Vector3 BossGameplay_Archer::GetCharPosition() { return transform().position(); }

// Called back for a projectile of this archer; either ends the cycle in victory or chooses the
// next target and turns to it.
void BossGameplay_Archer::OnArrowTriggeredAction(int /*triggerLayer*/, BossGameplay_Arrow& /*arrow*/) {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    // Fallen archers shoot no more; nor does one whose fight is gone.
    if (!manager || _currentState == State::Dead) return;
    if (manager->AllBossesAreDead()) {
        // Leaving Shooting makes later StartAim and AimReady messages do nothing, and killing the
        // rotation below keeps its completion from queuing another shot.
        _currentState = State::Default;
        SetRigWeight(0, 0.5f, false);
        _aimTargetMoveTween.Kill();
        _rotateTween.Kill();
        StopRoutines();
        if (auto* a = _playerAnimator.get()) a->SetTrigger(BossGameplay_Manager::Anim().Victory);
        return;
    }
    // Picks the nearest living boss closer than 10000 units, and the first of equals. If none
    // qualifies, the first entry in the list is used, even if it is dead.
    BossGameplay_Boss* next = nullptr;
    float best = 10000;
    for (auto& ref : manager->_bossGameplayBosses) {
        BossGameplay_Boss* boss = ref.get();
        if (!boss || boss->IsDead()) continue;
        const platform::Transform* model = boss->CharTransform() ? boss->CharTransform() : &boss->GetTransform();
        const float d = platform::Vector3::Distance(transform().position(), model->position());
        if (d < best) best = d, next = boss;
    }
    if (!next && !manager->_bossGameplayBosses.empty()) next = manager->_bossGameplayBosses.front().get();
    _targetBoss = next;
    if (!next) return;
    platform::Vector3 way = next->_position() - transform().position();
    // Turns about the vertical only. A boss directly above or below gives no direction, so the
    // present rotation is kept.
    way.y = 0;
    const platform::Quaternion look =
        way.SqrMagnitude() > 1e-8f ? platform::Quaternion::LookRotation(way) : transform().rotation();
    const float angle = platform::Quaternion::Angle(transform().rotation(), look);
    _rotateTween.Kill();
    platform::Ref<BossGameplay_Archer> self(this);
    // Dividing by the turn speed makes the duration follow the angle: 50 degrees at 100 degrees a
    // second take 0.5 s.
    _rotateTween = platform::Tween::Rotate(transform(), look, angle / kTurnSpeed)
                       .SetEase(platform::Ease::InOutQuad)
                       .SetLink(gameObject())
                       .OnComplete([self] {
                           // The next shot is queued only after the turn, and only if none is
                           // waiting already.
                           if (self && self->_currentState != State::Dead && !self->startAiming_)
                               self->startAiming_ = self->StartCoroutine(self->StartAiming());
                       });
}

void BossGameplay_Archer::OnBossHit(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                                    platform::Collider& /*hitCollider*/, platform::Vector3 /*rayDirection*/,
                                    platform::Vector3 /*hitPoint*/) {
    // Until the battle has been started, hits are still reported but carry no damage.
    if (BossGameplay_Manager* manager = _bossGameplayManager.get())
        manager->OnBossHitReaction(boss, arrow, arrowTransform, _gameplayStarted ? _damage : 0);
}

// The handles are emptied as well as stopped, since they also serve as the flags for a routine in
// progress.
void BossGameplay_Archer::StopRoutines() {
    if (aiming_) StopCoroutine(aiming_);
    if (startAiming_) StopCoroutine(startAiming_);
    aiming_ = startAiming_ = {};
}

void BossGameplay_Archer::Die() {
    // Set first, so that nothing called or completed from here on takes the archer for a living
    // one.
    _currentState = State::Dead;
    _rigWeightTween.Kill();
    // The tween that would have lowered the weight has just been killed, so it is set directly and
    // the rig no longer bends the falling body.
    if (auto* rig = _hipsRig.get()) rig->weight = 0;
    _aimTargetMoveTween.Kill();
    _rotateTween.Kill();
    StopRoutines();
    if (BossGameplay_Arrow* held = _currentArrow.get()) held->ResetProjectile();
    _currentArrow = nullptr;
    Fall();
}

// Builds a ten-point path backwards off the tower, its height following _diePathCurve. With the
// default curve, a start height of 9 and r2 = 1.1, point 3 has s = 1/3 and height 1.1 * 9 * 2/3 =
// 6.6, and point 9 ends at height 0.
void BossGameplay_Archer::Fall() {
    platform::Transform& t = transform();
    auto& random = world().random();
    const platform::Vector3 f = t.forward(), p0 = t.position();
    const auto& keys = _diePathCurve.keys();
    const float last = keys.empty() ? 1 : keys.back().time;
    // Dividing by the curve's first value scales the curve to the tower's height; a first value of
    // 0 is excluded below to avoid dividing by it.
    const float first = keys.empty() ? 1 : keys.front().value;
    const float r1 = random.Range(1.05f, 1.2f), r2 = random.Range(1.05f, 1.2f);
    std::vector<platform::Vector3> path;
    path.reserve(10);
    // The path starts at the exact position, because r2 is above 1 and the formula at s = 0 would
    // lift the archer.
    path.push_back(p0);
    for (int i = 1; i <= 9; ++i) {
        const float s = static_cast<float>(i) * last / 9;
        const float height = first != 0 ? r2 * (p0.y / first) * _diePathCurve.Evaluate(s) : 0;
        path.push_back({p0.x - r1 * f.x * s, height, p0.z - r1 * f.z * s});
    }
    platform::PathOptions options;
    options.type = platform::PathType::CatmullRom;
    _pathTween.Kill();
    platform::Ref<BossGameplay_Archer> self(this);
    _pathTween = platform::Tween::Path(t, std::move(path), random.Range(1.2f, 1.3f), options)
                     .SetEase(_diePathSpeedCurve)
                     .SetLink(gameObject());
    // Attached in a separate statement because the callback captures the handle assigned just
    // above. The Die animation is set to the tween's elapsed share, so pose and fall stay in step.
    _pathTween.OnUpdate([self, tween = _pathTween] {
                  if (self && self->_playerAnimator)
                      self->_playerAnimator->Play(BossGameplay_Manager::Anim().Die, 0, tween.ElapsedPercentage());
              })
        .OnComplete([self] {
            if (self) self->Bounce();
        });
}

// Hops one forward length backwards in half a second, peaking about 0.5 above the middle, with
// dust at both ends. From z = 7 facing +z, it passes z = 6.5 and lands at z = 6.
void BossGameplay_Archer::Bounce() {
    platform::Transform& t = transform();
    const platform::Vector3 f = t.forward(), p0 = t.position();
    const platform::Vector3 end = p0 - f;
    const platform::Vector3 mid = (p0 + end) * 0.5f + platform::Vector3{0, 0.5f, 0};
    platform::PathOptions options;
    options.type = platform::PathType::CatmullRom;
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    const auto dust = [manager, &t] {
        if (manager)
            (void)manager->GetParticlesPoolSystem().CreateParticles(manager->OnArcherFallDustFX(),
                                                                    t.position() + platform::Vector3{0, 0.3f, 0});
    };
    dust();
    platform::Ref<BossGameplay_Archer> self(this);
    _pathTween = platform::Tween::Path(t, {p0, mid, end}, 0.5f, options)
                     .SetEase(platform::Ease::Linear)
                     .SetLink(gameObject())
                     .OnComplete([self] {
                         BossGameplay_Manager* m = self ? self->_bossGameplayManager.get() : nullptr;
                         if (m)
                             (void)m->GetParticlesPoolSystem().CreateParticles(
                                 m->OnArcherFallDustFX(), self->transform().position() + platform::Vector3{0, 0.3f, 0});
                     });
    // The greying runs for one second, so it outlasts the hop, and it is tied to the game object
    // rather than to a stored handle.
    const platform::Color from = _defaultArcherColor, to = _dieColor;
    platform::Tween::Float(0, 1, 1, [self, from, to](float k) {
        if (!self || !self->_archerRenderer) return;
        const float u = std::clamp(k, 0.0f, 1.0f);
        const platform::Color c{from.r + (to.r - from.r) * u, from.g + (to.g - from.g) * u, from.b + (to.b - from.b) * u,
                                from.a + (to.a - from.a) * u};
        // Reading the block first preserves the renderer's other overrides, and writing it back
        // recolors this archer without changing the shared material.
        self->_archerRenderer->GetPropertyBlock(self->_materialPropertyBlock);
        self->_materialPropertyBlock.SetColor(BossGameplay_Manager::HASH_MAT_Color, c);
        self->_archerRenderer->SetPropertyBlock(self->_materialPropertyBlock);
    })
        .SetEase(platform::Ease::InQuad)
        .SetLink(gameObject());
}

bool BossGameplay_Archer::HandleMessage(std::string_view name) {
    if (name == "StartAim") {
        StartAimEvent();
    } else if (name == "AimReady") {
        AimReadyEvent();
    } else {
        // Tells the caller that the message wasn't handled here.
        return false;
    }
    return true;
}

// Tweens need no stopping here, as each was linked to the game object when created.
void BossGameplay_Archer::OnDestroy() { StopRoutines(); }
