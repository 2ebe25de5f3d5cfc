/*
 * Carries a projectile through its four states: held in a bow, flying, landed, and free for the
 * pool again. SpawnInLongbow must come before Shoot, because it sets the owner that supplies the
 * shooting force and the steering. Shoot starts the Flight coroutine, which can end through
 * TimeOut or be stopped by OnTriggerEnter at a contact. Both report the landing to the owner, and
 * ResetProjectile then brings the state back to Default, at once or after a delay. The _triggered
 * flag keeps a landing from being handled twice.
 */
#include "boss/boss_gameplay_arrow.h"

#include <limits>

#include <cmath>

#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_boss_bone.h"
#include "boss/boss_gameplay_char_interface.h"
#include "boss/boss_gameplay_manager.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/math/ray.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_value.h"

namespace {

// Squared distance on the ground plane, height left out. Callers compare it with squared limits,
// so 4 stands for a distance of 2.
float HorizontalSqr(platform::Vector3 a, platform::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

void BossGameplay_Arrow::Initialize(BossGameplay_Manager& manager) {
    _bossGameplayManager = &manager;
    // Taken before SpawnInLongbow or Flight changes the scale. ResetProjectile restores it, and
    // Flight derives its size limit from it.
    _defaultArrowScale = transform().localScale();
    if (auto* body = _rigidbody.get()) defaultGravity_ = body->useGravity();
}

// owner_ is a plain pointer that would dangle after the owner's destruction, so ownerRef_ watches
// the component behind it and null is returned once that is gone. Code that waits or calls out
// fetches the owner again.
BossGameplay_CharInterface* BossGameplay_Arrow::Owner() const { return ownerRef_ ? owner_ : nullptr; }

void BossGameplay_Arrow::SpawnInLongbow(BossGameplay_CharInterface& owner, platform::Transform& longbowTransform,
                                        platform::Transform& arrowStartPosition, bool scaleFromZero) {
    _CurrentState = State::Aiming;
    owner_ = &owner;
    ownerRef_ = &owner.OwnerComponent();
    platform::Transform& t = transform();
    t.SetParent(&longbowTransform, false);
    t.SetLocalPosition(arrowStartPosition.localPosition());
    t.SetLocalRotation(arrowStartPosition.localRotation());
    _scaleTween.Pause();
    const platform::Vector3 scale = arrowStartPosition.localScale();
    if (scaleFromZero) {
        t.SetLocalScale(scale * 0.001f);
        GrowInBow(t.localScale(), scale);
    } else {
        t.SetLocalScale(scale);
    }
    gameObject().SetActive(true);
    OnArrowActivated.Raise();
}

void BossGameplay_Arrow::GrowInBow(platform::Vector3 from, platform::Vector3 to) {
    // The tween's callback reads both ends from these fields at every tick, so one tween serves
    // later spawns with new values.
    growFrom_ = from;
    growTo_ = to;
    if (_scaleTween) {
        _scaleTween.Restart();
        return;
    }
    // Auto-kill is off so the finished tween can be restarted; the callback checks its reference
    // because the projectile may be destroyed meanwhile.
    platform::Ref<BossGameplay_Arrow> self(this);
    _scaleTween = platform::Tween::Float(0, 1, 0.4f,
                                         [self](float k) {
                                             if (self)
                                                 self->transform().SetLocalScale(platform::TweenValue<platform::Vector3>::Lerp(
                                                     self->growFrom_, self->growTo_, k));
                                         })
                      .SetEase(platform::Ease::InOutQuad)
                      .SetAutoKill(false)
                      .SetLink(gameObject());
}

void BossGameplay_Arrow::Shoot(platform::Vector3 direction, bool soundHalfVolume) {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    _CurrentState = State::Flying;
    _scaleTween.Pause();
    transform().SetParent(nullptr, true);
    if (auto* trigger = _trigger.get()) trigger->SetEnabled(true);
    if (auto* trail = _trailRenderer.get()) {
        trail->SetEnabled(true);
        trail->emitting = true;
        const bool slow = manager && manager->_SlowMotionOn;
        trail->time = slow ? 0.3f * manager->GetSlowMotionValue() : 0.3f;
    }
    const float f = manager ? manager->SlowFactor() : 1;
    if (auto* body = _rigidbody.get()) {
        // Must precede AddForce, since a kinematic body does not respond to forces.
        body->SetIsKinematic(false);
        body->SetCollisionDetectionMode(platform::CollisionDetectionMode::ContinuousDynamic);
        BossGameplay_CharInterface* owner = Owner();
        // VelocityChange ignores mass, so with a unit direction a shoot force of 40 and a factor
        // of 1 give a speed of 40.
        body->AddForce(direction * ((owner ? owner->GetShootForce() : 0) * f), platform::ForceMode::VelocityChange);
    }
    apparentFlight_ = 0;
    StopFlight();
    flight_ = StartCoroutine(Flight());
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::bowShot, soundHalfVolume);
}

void BossGameplay_Arrow::StopFlight() {
    if (flight_) StopCoroutine(flight_);
    flight_ = {};
}

// Steers once per physics step. It first waits until the body has a velocity, as the force given
// in Shoot takes effect with the physics step; after that the flight time starts to count.
platform::Routine BossGameplay_Arrow::Flight() {
    BossGameplay_CharInterface* owner = Owner();
    platform::Rigidbody* body = _rigidbody.get();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!owner || !body || !manager) co_return;
    float downForce = owner->GetArrowDownForce();
    auto& random = world().random();
    const float twistSpeed = random.Range(100.0f, 250.0f);
    // The boss the projectile flies toward: the farthest one alive, so it
    // counts as behind only once it passed them all. Never behind without a boss.
    platform::Transform& t = transform();
    const platform::Vector3 start = t.position();
    float startDist = std::numeric_limits<float>::infinity();
    {
        BossGameplay_Boss* far = nullptr;
        float farthest = -1;
        for (auto& ref : manager->_bossGameplayBosses) {
            BossGameplay_Boss* boss = ref.get();
            if (!boss || boss->IsDead()) continue;
            const float d = platform::Vector3::Distance(boss->_position(), start);
            if (d > farthest) farthest = d, far = boss;
        }
        // With every listed boss dead, the first entry still marks the distance; if that reference
        // is empty too, startDist stays infinite.
        if (!far && !manager->_bossGameplayBosses.empty()) far = manager->_bossGameplayBosses.front().get();
        if (far) startDist = HorizontalSqr(start, far->_position());
    }
    while (body->velocity().SqrMagnitude() == 0) co_await platform::WaitFixedStep();
    for (;;) {
        const float step = world().time().fixedDeltaTime;
        const float f = manager->SlowFactor();
        body->AddForce({0, -downForce, 0}, platform::ForceMode::Force);
        // Compares distances from the start, not directions: with a boss 20 away the limit is 400,
        // and a projectile 21 away (441) counts as past it.
        const bool bossIsBehind = HorizontalSqr(t.position(), start) > startDist;
        const float speed = body->velocity().Magnitude();
        if (bossIsBehind) {
            // Adds up step after step, so the drop steepens: at speed 50 in normal time each step
            // adds 50 * 0.2 * 5 = 50.
            downForce += speed * 0.2f * (manager->_SlowMotionOn ? 1 / manager->GetSlowMotionValue() : 5);
        } else if (const float grow = owner->GetArrowScaleAffector(); grow > 0) {
            platform::Vector3 scale = t.localScale() + platform::Vector3::One() * (grow * step * f);
            // The limit applies to the vector's length: a default of (1, 1, 1) has length 1.73, so
            // growth stops at 3.46, which is (2, 2, 2). Rescaling the normalized vector keeps the
            // proportions.
            const float longest = _defaultArrowScale.Magnitude() * 2;
            if (scale.Magnitude() > longest) scale = scale.Normalized() * longest;
            t.SetLocalScale(scale);
        }
        FlyRotate(body->velocity(), twistSpeed);
        if (auto* trigger = _trigger.get()) owner->OnArrowFlyAffector(t, *body, *trigger, bossIsBehind, *this);
        if (speed >= 600) body->SetVelocity(body->velocity().Normalized() * 600);
        apparentFlight_ += step * f;
        if (t.position().y < kLostBelow || apparentFlight_ > kLongestFlight) {
            TimeOut();
            co_return;
        }
        co_await platform::WaitFixedStep();
        // The owner may have been destroyed during the wait, and the next pass would use a stale
        // pointer.
        owner = Owner();
        if (!owner) co_return;
    }
}

void BossGameplay_Arrow::TimeOut() {
    if (_triggered) return;
    // TimeOut runs inside the Flight coroutine, so the handle is dropped first; otherwise
    // ResetProjectile would stop the very coroutine that is executing.
    flight_ = {};
    _triggered = true;
    _CurrentState = State::Triggered;
    if (BossGameplay_CharInterface* owner = Owner()) owner->OnArrowTriggeredAction(kNeutralLayer, *this);
    ResetProjectile();
}

void BossGameplay_Arrow::FlyRotate(platform::Vector3 velocity, float twistSpeed) {
    // A velocity near zero gives no direction to look along, so the last orientation stays.
    if (velocity.SqrMagnitude() < 1e-10f) return;
    platform::Transform& t = transform();
    t.SetRotation(platform::Quaternion::LookRotation(velocity));
    const float horizontal = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    platform::Vector3 e = t.eulerAngles();
    // Pitch from the velocity: level flight gives 90 - 90 = 0, a straight fall 90 - 0 = 90, and a
    // 45 degree climb 90 - 135 = -45.
    e.x = 90 - platform::Mathf::Atan2(horizontal, -velocity.y) * platform::Mathf::Rad2Deg;
    t.SetEulerAngles(e);
    const float f = _bossGameplayManager ? _bossGameplayManager->SlowFactor() : 1;
    // The twist turns the child mesh, so the root's orientation, which OnTriggerEnter uses as its
    // ray direction, is untouched.
    if (auto* mesh = _meshParentTransform.get())
        mesh->Rotate(platform::Vector3{1, 0, 0}, world().time().fixedDeltaTime * twistSpeed * f, false);
}

// The counter holds hand-outs, not projectiles in view: at 200 a landed one stays 10 s, from 201
// on 5 s.
float BossGameplay_Arrow::GetResetDelay() const {
    return BossGameplay_ArrowsPool::_currentOnSceneArrowsCount <= BossGameplay_ArrowsPool::_maxOnSceneArrowsCount ? 10.0f
                                                                                                          : 5.0f;
}

// Used for hits on the ragdoll layer; tower parts are attached directly in OnTriggerEnter, so an
// override changes just how a boss holds the projectile.
void BossGameplay_Arrow::SetParentOnTrigger(platform::Transform& parent) { transform().SetParent(&parent, true); }

// Setting Default is what frees the projectile for the pool. The ring axe's override calls this
// first and then undoes its own changes.
void BossGameplay_Arrow::ResetProjectile() {
    StopFlight();
    // A pending delayed reset must not hit the projectile after its reuse.
    reset_.Kill();
    _CurrentState = State::Default;
    _triggered = false;
    if (auto* trigger = _trigger.get()) trigger->SetEnabled(false);
    transform().SetLocalScale(_defaultArrowScale);
    if (auto* body = _rigidbody.get()) {
        body->SetCollisionDetectionMode(platform::CollisionDetectionMode::Discrete);
        body->SetIsKinematic(true);
    }
    gameObject().SetActive(false);
}

void BossGameplay_Arrow::Enable() { gameObject().SetActive(true); }
void BossGameplay_Arrow::Disable() { gameObject().SetActive(false); }
bool BossGameplay_Arrow::IsActive() const { return gameObject().activeSelf(); }

void BossGameplay_Arrow::PlayTriggerSound() {
    if (_onTriggerFXEnabled) (void)audioManager::PlayFxAudioStatic(_onTriggerFX);
}

bool BossGameplay_Arrow::HandleMessage(std::string_view name) {
    if (name == "PlayTriggerSound") {
        PlayTriggerSound();
        return true;
    }
    return false;
}

void BossGameplay_Arrow::ResetLater(float seconds) {
    reset_.Kill();
    // Not linked to the projectile's object: a scaled call linked to it would
    // wait for ever once the tower part it sticks in hides.
    platform::DelayOptions options;
    options.fixedStep = true;
    reset_ = world().Delay(seconds, [self = platform::Ref<BossGameplay_Arrow>(this)] {
        // Checks again when the time is up: the projectile may have been destroyed, or reset and
        // shot anew, in between.
        if (self && self->_CurrentState == State::Triggered) self->ResetProjectile();
    }, options);
}

void BossGameplay_Arrow::OnTriggerEnter(platform::Collider& other) {
    if (_CurrentState != State::Flying) return;
    BossGameplay_CharInterface* owner = Owner();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    const int layer = other.gameObject().layer;
    platform::Transform& t = transform();
    // Tower parts within 2 units of the shooter, height ignored, are flown through, so a shot does
    // not stick in the place it leaves from: 1.5 away gives 2.25 and passes, 3 away gives 9 and
    // lands.
    if (layer == BossGameplay_Manager::LAYER_TOWERPARTS && owner &&
        HorizontalSqr(other.transform().position(), owner->GetCharPosition()) <= 4)
        return;
    if (_triggered) return;
    OnArrowTriggerEnter.Raise();
    PlayTriggerSound();
    _triggered = true;
    _CurrentState = State::Triggered;
    StopFlight();
    _scaleTween.Pause();
    if (auto* trigger = _trigger.get()) trigger->SetEnabled(false);
    if (auto* body = _rigidbody.get()) {
        body->SetCollisionDetectionMode(platform::CollisionDetectionMode::Discrete);
        body->SetIsKinematic(true);
    }
    const platform::Vector3 rayDirection = t.forward();
    // The start lies 100 behind, because by now the projectile may be inside the collider and a
    // ray from inside would miss the entry surface. The length of 200 reaches as far ahead as
    // behind.
    const platform::Ray ray(t.position() - rayDirection * 100, rayDirection);
    platform::RaycastHit hit;
    auto& random = world().random();
    // A ray that misses still leaves the projectile on what it met, and the hit
    // reported is that point, not the world's origin.
    platform::Vector3 hitPoint;
    if (other.Raycast(ray, hit, 200)) {
        float depth = 0;
        if (layer == BossGameplay_Manager::LAYER_TOWERPARTS) depth = random.Range(0.1f, 0.2f);
        else if (layer == BossGameplay_Manager::LAYER_RAGDOLL) depth = random.Range(0.3f, 0.6f);
        else if (layer == BossGameplay_Manager::LAYER_GROUND) depth = random.Range(0.5f, 1.0f);
        hitPoint = hit.point;
        t.SetPosition(hit.point + rayDirection * depth);
    } else {
        hitPoint = other.ClosestPoint(t.position());
        t.SetPosition(hitPoint);
    }
    BossGameplay_ParticlesPoolSystem* fx = manager ? &manager->GetParticlesPoolSystem() : nullptr;
    switch (layer) {
        case BossGameplay_Manager::LAYER_WATER: {
            const platform::Vector3 p = t.position();
            if (fx) (void)fx->CreateParticles(manager->OnArrowHitWaterFX(), {p.x, -1.3f, p.z});
            (void)audioManager::PlayFxAudioStatic(audioManager::FxType::waterSplash);
            break;
        }
        case BossGameplay_Manager::LAYER_TOWERPARTS:
            t.SetParent(&other.transform(), true);
            if (fx) (void)fx->CreateParticles(manager->OnArrowHitTowerFX(), t.position(), t.rotation());
            (void)audioManager::PlayFxAudioStatic(audioManager::FxType::arrowMiss);
            break;
        case BossGameplay_Manager::LAYER_RAGDOLL: {
            SetParentOnTrigger(other.transform());
            auto* bone = other.gameObject().GetComponent<BossGameplay_BossBone>();
            BossGameplay_Boss* boss = bone ? bone->_bossGameplayBoss.get() : nullptr;
            if (boss) {
                if (owner) owner->OnBossHit(*boss, *this, t, other, rayDirection, hitPoint);
                const platform::ObjectTemplate* blood =
                    boss->HeadColliderHit(other) ? boss->GetHeadHitBloodParticles() : (manager ? manager->OnArrowHitBossFX() : nullptr);
                if (fx)
                    if (platform::Transform* effect = fx->CreateParticles(blood, t.position(), t.rotation()))
                        effect->SetParent(&t, true);
            }
            break;
        }
        case BossGameplay_Manager::LAYER_GROUND:
            if (fx) (void)fx->CreateParticles(manager->OnArrowHitGroundFX(), t.position(), t.rotation());
            (void)audioManager::PlayFxAudioStatic(audioManager::FxType::arrowMiss);
            break;
        default: break;
    }
    if (auto* clip = _onTriggerEnterAnimation.get()) clip->Play();
    if (auto* trail = _trailRenderer.get()) trail->emitting = false;
    owner = Owner();
    if (owner) owner->OnArrowTriggeredAction(layer, *this);
    // Water and the dragon ball layer end the projectile at once; elsewhere it stays for a while.
    // The _triggered test skips the delay if the owner's action has already reset it.
    if (layer == BossGameplay_Manager::LAYER_WATER) {
        ResetProjectile();
    } else if (layer == BossGameplay_Manager::LAYER_DRAGON_BALL) {
        if (owner) owner->OnDragonBallHit(other);
        ResetProjectile();
    } else if (_triggered) {
        // The wait is the projectile's own: a tower part that hides does not take it along.
        ResetLater(GetResetDelay());
    }
}
