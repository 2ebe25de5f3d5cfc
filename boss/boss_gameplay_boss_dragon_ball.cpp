/*
 * Flies one fire ball from launch to end. SetFlyDirection gives the body its launch speed and
 * starts two tweens, one easing the speed and one the size. FixedUpdate and OnTriggerEnter then
 * watch for the end of the flight, and both hand over to DestroyBall, where _spent makes the
 * ending run once. Pausing freezes the tweens and the body together, while _velocity keeps the
 * cruise velocity to go back to.
 */
#include "boss/boss_gameplay_boss_dragon_ball.h"

#include "boss/boss_gameplay_boss_dragon.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_tower.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

void BossGameplay_Boss_DragonBall::SetFlyDirection(platform::Vector3 flyDirection, BossGameplay_Boss_Dragon* owner) {
    _owner = owner;
    _flown = 0;
    _spent = false;
    platform::Rigidbody* body = _rigidbody.get();
    if (body) {
        body->SetUseGravity(false);
        body->SetIsKinematic(false);
    }
    _velocity = flyDirection * _flyingSpeed;
    // The body moves at launch speed at once instead of waiting for the tween's first update; with
    // a direction of length 1 and the default speed that is 10 * 10 = 100 units a second.
    if (body) body->SetVelocity(_velocity * kLaunchBoost);
    platform::Ref<BossGameplay_Boss_DragonBall> self(this);
    // InCubic leaves most of the braking to the end: halfway through, the factor is still 10 - 9 *
    // 0.125 = 8.875.
    _speedTween = platform::Tween::Float(kLaunchBoost, 1, kSlowDownSeconds, [self](float factor) {
                      if (self && self->_rigidbody) self->_rigidbody->SetVelocity(self->_velocity * factor);
                  })
                      .SetEase(platform::Ease::InCubic)
                      .SetLink(gameObject());
    if (auto* c = _collider.get()) c->SetEnabled(false);
    platform::Transform& t = transform();
    // The full scale must be read before the shrink below, because it is what the tween grows back
    // to.
    const platform::Vector3 full = t.localScale();
    t.SetLocalScale(full * kGrowFrom);
    _growTween = platform::Tween::Scale(t, full, kGrowSeconds)
                     .SetEase(platform::Ease::OutCubic)
                     .SetLink(gameObject())
                     .OnComplete([self] {
                         if (self && self->_collider) self->_collider->SetEnabled(true);
                     });
}

void BossGameplay_Boss_DragonBall::DestroyBall() {
    // A ball can touch two colliders, or touch one and run out of time, so later calls stop here
    // and the effect and sound play once.
    if (_spent) return;
    _spent = true;
    _speedTween.Kill();
    // Ended before the collider goes off, so that its completion callback cannot turn the collider
    // on again afterwards.
    _growTween.Kill();
    if (auto* c = _collider.get()) c->SetEnabled(false);
    if (auto* body = _rigidbody.get()) body->SetIsKinematic(true);
    gameObject().SetActive(false);
    // The effect takes its place from this ball's transform, so the object has to be destroyed
    // after it.
    if (auto* manager = BossGameplay_Manager::Instance.get())
        (void)manager->GetParticlesPoolSystem().CreateParticles(manager->OnDragonBallDestroyed(), transform().position(),
                                                                transform().rotation());
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::cannonShot);
    // Every attack makes a ball: a spent one is not kept.
    world().Destroy(gameObject());
}

void BossGameplay_Boss_DragonBall::OnPauseBoss() {
    _paused = true;
    // The speed tween stops first, since it would otherwise write a velocity over the zero set
    // below.
    _speedTween.Pause();
    _growTween.Pause();
    if (auto* body = _rigidbody.get(); body && !body->isKinematic()) body->SetVelocity(platform::Vector3::Zero());
}

void BossGameplay_Boss_DragonBall::OnResumeBoss() {
    if (!_paused) return;
    _paused = false;
    // A ball still slowing from its launch goes on slowing; else it cruises.
    if (_speedTween) {
        _speedTween.Play();
    } else if (auto* body = _rigidbody.get(); body && !body->isKinematic()) {
        body->SetVelocity(_velocity);
    }
    _growTween.Play();
}

void BossGameplay_Boss_DragonBall::FixedUpdate() {
    // Time spent paused does not count toward the longest flight.
    if (_spent || _paused) return;
    _flown += world().time().fixedDeltaTime;
    if (_flown >= _longestFlight || transform().position().y < kLowestHeight) DestroyBall();
}

void BossGameplay_Boss_DragonBall::OnTriggerEnter(platform::Collider& other) {
    if (_spent) return;
    const int layer = other.gameObject().layer;
    // Returning here leaves the ball flying on, as the collider is neither a target nor an
    // obstacle to it.
    if (layer == BossGameplay_Manager::LAYER_ARROW) return;
    if (layer == BossGameplay_Manager::LAYER_CHAR) {
        BossGameplay_Tower* tower = other.gameObject().GetComponentInParent<BossGameplay_Tower>();
        BossGameplay_Manager* manager = BossGameplay_Manager::Instance.get();
        BossGameplay_Boss_Dragon* owner = _owner.get();
        // A tower that is already down, or a ball whose owner is gone, skips the wrecking, but the
        // ball still goes out below.
        if (tower && manager && owner && !tower->_destroyed) manager->DestroyTower(*tower, *owner);
    }
    DestroyBall();
}
