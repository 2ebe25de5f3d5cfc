/*
 * Takes one figure of the player's side through a shot: loading projectiles, turning with the
 * drag, releasing the volley, steering projectiles in flight and re-arming.
 * StartBattleButtonPressed must come first, since it fills _MainArrow and _Arrows, which OnAimStop
 * then fires. The projectiles report back through the callbacks here, and _flyingArrowsCount tells
 * when the volley has landed. The manager decides which figure is main, supplies the pools and
 * hears the outcome. The classes at the end pass animation messages up to the figure that owns the
 * animated model.
 */
#include "boss/boss_gameplay_player.h"

#include <algorithm>

#include "boss/boss_gameplay_animation_events.h"
#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss_dragon_ball.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/utils/boss_gameplay_extensions.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/inplace_call.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace {

// Counts real seconds, so the pauses built on it keep their length when game time is slowed. The
// delay is linked to the owner's game object, and callbacks that touch the figure also capture a
// Ref and test it before use.
platform::DelayHandle RealDelay(platform::Component& owner, float seconds, platform::InplaceCall fn) {
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &owner.gameObject();
    return owner.world().Delay(seconds, std::move(fn), options);
}

}  // namespace

// The count is held at 1 or more because the main projectile is always part of it and
// SetNewArrowsCount uses it as a numerator. Inactive children are searched too, so renderers
// hidden at this moment still get on the list.
void BossGameplay_Player::Initialize(BossGameplay_Manager& manager, int arrowsCount, bool hero) {
    _bossGameplayManager = &manager;
    _arrowsCount = std::max(1, arrowsCount);
    _isHero = hero;
    _renderers.clear();
    for (auto* r : gameObject().GetComponentsInChildren<platform::Renderer>(true)) _renderers.emplace_back(r);
}

bool BossGameplay_Player::IsMain() const {
    return _bossGameplayManager && _bossGameplayManager->_MainPlayer.get() == this;
}

// Turns a figure with a thrown weapon into a bowman. The type, animator and start point change at
// once, the visible models a quarter of a second later. Call it before StartBattleButtonPressed,
// which picks the pool by _arrowType and reads the start point.
void BossGameplay_Player::SetMainArchersBow(std::shared_ptr<const platform::AnimatorController> bowAnimatorController) {
    // Relies on the enum order: Small and Big stay as they are, everything after them is mapped.
    // Axe (5) becomes Small, BigSpear (3) becomes Big.
    if (_arrowType > ArrowType::Big) {
        // BigSpear is the only type past Big whose name says big.
        _arrowType = _arrowType == ArrowType::BigSpear ? ArrowType::Big : ArrowType::Small;
    }
    if (auto* a = _playerAnimator.get(); a && bowAnimatorController) a->SetRuntimeAnimatorController(bowAnimatorController);
    if (defaultStartPoint) _arrowStartPosition = defaultStartPoint;
    bowSet_ = true;
    platform::Ref<BossGameplay_Player> self(this);
    (void)RealDelay(*this, 0.25f, [self] {
        if (!self || !self->unitWeapon || !self->bowModel) return;
        if (auto* other = self->unitOtherWeapon.get()) other->SetActive(false);
        self->unitWeapon->SetActive(false);
        self->bowModel->SetActive(true);
        // An active child under an inactive parent stays hidden, so the bow's holder is switched
        // on as well.
        if (platform::Transform* parent = self->bowModel->transform().parent()) parent->gameObject().SetActive(true);
    });
}

// Fewer projectiles hit harder: going from 10 to 4 gives a coefficient of 10 / 4 = 2.5, so four
// hits weigh as much as ten did at 1. The ratio must be taken before _arrowsCount is overwritten.
// Heroes keep their count, and zero or less is refused, which also keeps the division valid.
void BossGameplay_Player::SetNewArrowsCount(int newValue) {
    if (_isHero || newValue <= 0) return;
    _damageCoeff = static_cast<float>(_arrowsCount) / static_cast<float>(newValue);
    _arrowsCount = newValue;
}

void BossGameplay_Player::StartBattleButtonPressed() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) return;
    if (auto* a = _playerAnimator.get()) a->SetTrigger(BossGameplay_Manager::Anim().Aim);
    if (IsMain()) {
        if (platform::Transform* head = _headTransform.get())
            platform::Tween::Scale(*head, _aimHeadScale, 0.2f).SetDelay(0.6f).SetEase(platform::Ease::InOutQuad).SetLink(gameObject());
    } else {
        DisableDefaultProjectiles();
    }
    // Without an authored bow the figure's own transform holds the projectile, and without a start
    // point the bow's does.
    platform::Transform* bow = _longbowTransform ? _longbowTransform.get() : &transform();
    platform::Transform* start = _arrowStartPosition ? _arrowStartPosition.get() : bow;
    BossGameplay_ArrowsPool& pool = manager->PoolOf(static_cast<int>(_arrowType));
    _MainArrow = pool.GetFreeArrow();
    if (auto* arrow = _MainArrow.get()) arrow->SpawnInLongbow(*this, *bow, *start, true);
    _Arrows.clear();
    // Starts at 1 for the main projectile; each extra actually obtained adds one. With
    // _arrowsCount 5 and a pool that yields only three extras, the count is 4, so the volley can
    // still finish.
    _flyingArrowsCount = 1;
    for (int i = 0; i < _arrowsCount - 1; ++i) {
        BossGameplay_Arrow* arrow = pool.GetFreeArrow();
        if (!arrow) continue;
        arrow->SpawnInLongbow(*this, *bow, *start, false);
        // Extras wait disabled until DelayedShot enables them, so only the main projectile is seen
        // in the bow.
        arrow->Disable();
        _Arrows.emplace_back(arrow);
        ++_flyingArrowsCount;
    }
    (void)RealDelay(*this, 0.45f, [] {
        if (auto* audio = audioManager::Instance.get()) audio->ActivateBowLoad(true);
    });
}

// Hides every renderer that Initialize collected, a second after the call. The flag drops at once,
// so further calls do not queue another delay.
void BossGameplay_Player::DisableDefaultProjectiles() {
    if (!_renderersAreActive) return;
    _renderersAreActive = false;
    platform::Ref<BossGameplay_Player> self(this);
    (void)RealDelay(*this, 1, [self] {
        if (!self) return;
        for (auto& r : self->_renderers)
            if (r) r->SetEnabled(false);
    });
}

// Remembers the turn at the press. OnAimUpdate adds the whole drag to it each time, so the turn
// does not build up from frame to frame.
void BossGameplay_Player::OnAimStart() { _startAimEulerAngles = transform().eulerAngles(); }

void BossGameplay_Player::OnAimUpdate(platform::Vector3 dragDirection) {
    const float s = _bossGameplayManager ? _bossGameplayManager->TouchSensitivity() : 1;
    // The limits apply to the final angle, start included: pitch from -30 to 20, yaw from -30 to
    // 30. With a start yaw of 10, a scaled drag of 35 asks for 45 and ends at 30. Roll has no
    // limit.
    const float pitch = BossGameplay_Extensions::ClampAngle(dragDirection.x * s + _startAimEulerAngles.x, -30, 20);
    const float yaw = BossGameplay_Extensions::ClampAngle(dragDirection.y * s + _startAimEulerAngles.y, -30, 30);
    const float roll = dragDirection.z * s + _startAimEulerAngles.z;
    transform().SetEulerAngles({pitch, yaw, roll});
}

void BossGameplay_Player::CopyMainArcher(BossGameplay_Player& mainPlayer) {
    transform().SetRotation(mainPlayer.transform().rotation());
}

// Heroes space their shots twice as wide and hold back the first one. At a slow-motion value of
// 0.1, extra 0 leaves after 0.01 s for a hero and at once for others; extra 2 leaves after 0.03 s
// and 0.01 s.
float BossGameplay_Player::ShotDelay(int i, bool hero, float slowMotionValue) {
    const float h = hero ? 1.0f : 0.0f;
    const float t = hero ? 0.1f : 0.05f;
    return t * (static_cast<float>(i) + h) * slowMotionValue;
}

// Fires the main projectile now and the extras through DelayedShot, then schedules the reset. The
// two points and mainArcherProjectile are kept for OnArrowFlyAffector, which pulls a hero's
// projectiles toward them. Returns this figure's main projectile, or null if it has none.
BossGameplay_Arrow* BossGameplay_Player::OnAimStop(platform::Vector3 point1, platform::Vector3 point2,
                                                   BossGameplay_Arrow* mainArcherProjectile) {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    _bossMainArrowLinePoint1 = point1;
    _bossMainArrowLinePoint2 = point2;
    _bossMainArcherProjectile = mainArcherProjectile;
    const platform::Vector3 d = manager ? manager->GetCameraDirection() : transform().forward();
    BossGameplay_Arrow* main = _MainArrow.get();
    if (main) main->Shoot(d, false);
    if (_arrowType == ArrowType::Spear || _arrowType == ArrowType::BigSpear)
        if (auto* a = _playerAnimator.get()) a->SetTrigger("Throw");
    const platform::Vector3 p = main ? main->transform().position() : transform().position();
    const float slow = manager ? manager->GetSlowMotionValue() : 0.1f;
    for (std::size_t i = 0; i < _Arrows.size(); ++i)
        StartCoroutine(DelayedShot(_Arrows[i], ShotDelay(static_cast<int>(i), _isHero, slow), p, d));
    _resetingIsInProgress = true;
    platform::Ref<BossGameplay_Player> self(this);
    // A timer left from an earlier shot would reset the figure in the middle of this one.
    _resetDelayTween.Kill();
    _resetDelayTween = RealDelay(*this, 0.5f, [self] {
        if (self) self->ResetPlayer();
    });
    if (auto* audio = audioManager::Instance.get()) {
        audio->ActivateBowLoad(false);
        if (_onShotFXEnabled) (void)audioManager::PlayFxAudioStatic(_onShotFX);
    }
    return main;
}

// Waits in fixed steps of game time, so a zero delay fires without waiting and others round up to
// whole steps: 0.03 s at a step of 0.02 takes two. The start position and direction are those of
// the release, while the scatter follows the main projectile's present axes.
platform::Routine BossGameplay_Player::DelayedShot(platform::Ref<BossGameplay_Arrow> arrow, float delay,
                                                   platform::Vector3 from, platform::Vector3 direction) {
    for (float waited = 0; waited < delay; waited += world().time().fixedDeltaTime) co_await platform::WaitFixedStep();
    BossGameplay_Arrow* a = arrow.get();
    if (!a) co_return;
    a->Enable();
    const platform::Transform* main = _MainArrow ? &_MainArrow->transform() : &a->transform();
    auto& random = world().random();
    // Places the extra 1 to 2 units behind the release point and up to 1 unit to the side and up
    // or down. Separate statements fix the order of the draws, which a single expression would
    // leave to the compiler.
    const float fa = random.Range(-2.0f, -1.0f);
    const float fb = random.Range(-1.0f, 1.0f);
    const float fc = random.Range(-1.0f, 1.0f);
    a->transform().SetPosition(from + main->forward() * fa + main->right() * fb + main->up() * fc);
    a->Shoot(direction, false);
}

// Reached from the timer set in OnAimStop or earlier from OnArrowTriggeredAction, whichever comes
// first. Clearing the flag and killing the timer keeps the other path from repeating it.
void BossGameplay_Player::ResetPlayer() {
    _resetingIsInProgress = false;
    _resetDelayTween.Kill();
    platform::Vector3 forward = transform().forward();
    // Keeps the heading but drops pitch and roll. A view straight up or down has no heading left,
    // so the rotation is then left alone.
    forward.y = 0;
    if (forward.SqrMagnitude() > 1e-8f) transform().SetRotation(platform::Quaternion::LookRotation(forward));
    if (auto* bow = _longbowAnimation.get()) bow->Play("Bow Idle Animation");
    // Throwing figures get a second to finish the motion. A Throw trigger still pending is cleared
    // first, or it could pull the animator out of Idle again.
    if (IsThrow()) {
        platform::Ref<BossGameplay_Player> self(this);
        (void)RealDelay(*this, 1, [self] {
            if (!self || !self->_playerAnimator) return;
            self->_playerAnimator->ResetTrigger("Throw");
            self->_playerAnimator->Play("Idle");
        });
    } else if (auto* a = _playerAnimator.get()) {
        a->Play("Idle");
    }
}

void BossGameplay_Player::StartAimEvent() {
    if (auto* bow = _longbowAnimation.get()) bow->Play();
}

void BossGameplay_Player::AimReadyEvent() {
    // IsMain is true only with a manager present, so the pointer needs no test of its own.
    if (IsMain()) _bossGameplayManager->AimReadyEvent();
}

platform::Vector3 BossGameplay_Player::GetCharPosition() { return transform().position(); }

// Steers a projectile in flight until the boss is behind it. The main figure's main projectile
// gets a push when a boss lies ahead; a hero's projectiles are drawn to the main shot; the rest
// fly freely.
void BossGameplay_Player::OnArrowFlyAffector(platform::Transform& arrowTransform, platform::Rigidbody& arrowRigidbody,
                                             platform::Collider& arrowCollider, bool bossIsBehind,
                                             BossGameplay_Arrow& arrow) {
    if (bossIsBehind) return;
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) return;
    if (IsMain()) {
        if (&arrow != _MainArrow.get()) return;
        platform::Vector3 size{0.1f, 0.1f, 0.1f};
        if (auto* box = dynamic_cast<platform::BoxCollider*>(&arrowCollider)) size = box->size();
        const platform::Vector3 forward = arrowTransform.forward();
        // The box is centred 9.5 units ahead and reaches 10.685 both ways, so it covers from about
        // 1.2 units behind the projectile to 20.2 ahead.
        const int found = platform::Physics::OverlapBoxNonAlloc(
            arrowTransform.position() + forward * kAssistAhead, {size.x, size.y, kAssistDepth}, _scanBossResults,
            arrowTransform.rotation(), 1 << BossGameplay_Manager::LAYER_RAGDOLL, platform::QueryTriggerInteraction::Collide);
        if (found > 0) arrowRigidbody.AddForce(forward * (kAssistForce * manager->SlowFactor()), platform::ForceMode::Force);
        return;
    }
    if (!_isHero) return;
    const platform::Vector3 q = arrowRigidbody.position();
    // Distance is measured on the ground plane from the line's first point and left squared, to
    // match kGuidanceRangeSqr.
    const float dx = q.x - _bossMainArrowLinePoint1.x, dz = q.z - _bossMainArrowLinePoint1.z;
    const float d = dx * dx + dz * dz;
    if (d > kGuidanceRangeSqr) return;
    const platform::Vector3 c =
        BossGameplay_Extensions::ClosestPointOnLineSegment(q, _bossMainArrowLinePoint1, _bossMainArrowLinePoint2);
    const platform::Vector3 m = _bossMainArcherProjectile ? _bossMainArcherProjectile->transform().position() : c;
    // Aims halfway between the nearest point of the line and the main projectile. If that
    // projectile is gone, m equals c and the line alone guides.
    const platform::Vector3 target = c + (m - c) * 0.5f + _bossArrowOffset;
    // The pull fades with distance: 6.5 units away d is 42.25 and w is 0.75. With a step of 0.02
    // the height then closes 0.75 * 45 * 0.02 = 67.5% of its gap. The clamp stops a long step from
    // overshooting the target.
    const float w = 1 - std::min(d / kGuidanceRangeSqr, 1.0f);
    const float dt = world().time().fixedDeltaTime;
    const platform::Vector3 k{platform::Mathf::Clamp01(w * 37 * dt), platform::Mathf::Clamp01(w * 45 * dt),
                              platform::Mathf::Clamp01(w * 17 * dt)};
    arrowRigidbody.SetPosition(q + platform::Vector3::Scale(target - q, k));
}

void BossGameplay_Player::OnArrowTriggeredAction(int triggerLayer, BossGameplay_Arrow& arrow) {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) return;
    if (IsMain() && &arrow == _MainArrow.get()) {
        if (!manager->_levelIsFinished) manager->MainArrowTrriggered();
        if (triggerLayer == BossGameplay_Manager::LAYER_RAGDOLL) manager->ArrowTriggeredRagdoll();
    }
    // Expects one report per projectile. Only the last to land goes on, and its layer alone sets
    // the pause: a second after a ragdoll hit, none otherwise.
    if (--_flyingArrowsCount > 0) return;
    platform::Ref<BossGameplay_Player> self(this);
    (void)RealDelay(*this, triggerLayer == BossGameplay_Manager::LAYER_RAGDOLL ? 1.0f : 0.0f, [self] {
        if (!self) return;
        if (self->_resetingIsInProgress) self->ResetPlayer();
        if (auto* m = self->_bossGameplayManager.get()) m->ArrowTriggeredObject();
    });
}

void BossGameplay_Player::OnBossHit(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow,
                                    platform::Transform& arrowTransform, platform::Collider& hitCollider,
                                    platform::Vector3 rayDirection, platform::Vector3 hitPoint) {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) return;
    const float damage = _damageCoeff * (boss.HeadColliderHit(hitCollider) ? _bossHeadDamage : _bossDamage);
    // The main projectile strikes the boss directly and still gets its reaction after the level is
    // finished, but with zero damage. All other hits go through the manager. With the default head
    // damage of 2 and a coefficient of 2.5, a head hit is worth 5.
    if (IsMain() && &arrow == _MainArrow.get())
        boss.OnHitReaction(arrow, arrowTransform, hitCollider, rayDirection, hitPoint, manager->_levelIsFinished ? 0 : damage);
    else
        manager->OnBossHitReaction(boss, arrow, arrowTransform, damage);
}

// A projectile that meets a fire ball puts it out.
void BossGameplay_Player::OnDragonBallHit(platform::Component& ball) {
    if (auto* fire = ball.gameObject().GetComponentInParent<BossGameplay_Boss_DragonBall>()) fire->DestroyBall();
}

// ---- the animation relay ----

void BossGameplay_AnimationEvents::Awake() {
    // Climbs from this object to the root and stops at the nearest owner. The cast is needed
    // because BossGameplay_CharInterface is a separate base beside Component.
    for (platform::Transform* t = &transform(); t && !_bossGameplayPlayer; t = t->parent())
        for (auto* c : t->gameObject().GetComponents<platform::Component>())
            if (auto* owner = dynamic_cast<BossGameplay_CharInterface*>(c)) {
                _bossGameplayPlayer = owner;
                break;
            }
}

// Returns false for an unknown name or when Awake found no owner.
bool BossGameplay_AnimationEvents::HandleMessage(std::string_view name) {
    if (!_bossGameplayPlayer) return false;
    if (name == "StartAim") _bossGameplayPlayer->StartAimEvent();
    else if (name == "AimReady") _bossGameplayPlayer->AimReadyEvent();
    else return false;
    return true;
}
