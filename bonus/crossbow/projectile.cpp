/*
 * Carries a bolt from loaded to flying to stuck. Initialize parks it with physics and trigger off
 * and grows it in, Shoot frees it and gives it speed, and Flight turns it along its path each
 * physics step. OnTriggerEnter ends the flight at a unit that can be hit. One handle holds the
 * scale tween throughout, so the later stages kill the old tween before setting a scale of their
 * own.
 */
#include "bonus/crossbow/projectile.h"

#include "bonus/crossbow/crossbow.h"
#include "bonus/crossbow/unit.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace BonusLevel {

void Projectile::Initialize(Crossbow& /*crossbow*/) {
    // Read before the shrink below, since the later scales are worked out from it.
    _defaultScale = transform().localScale();
    transform().SetLocalPosition({});
    transform().SetLocalRotation(platform::Quaternion::Identity());
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    if (_trigger) _trigger->SetEnabled(false);
    if (_trailRenderer) _trailRenderer->SetEnabled(false);
    transform().SetLocalScale(_defaultScale * 0.01f);
    _scaleTween = platform::Tween::Scale(transform(), _defaultScale, 0.5f)
                      .SetEase(platform::Ease::OutBack)
                      .SetLink(gameObject());
}

void Projectile::Shoot() {
    transform().SetParent(nullptr);
    _scaleTween.Kill();
    // A bolt fired within the 0.5 seconds of growing in would otherwise stay at a partial size.
    transform().SetLocalScale(_defaultScale);
    if (_trailRenderer) _trailRenderer->SetEnabled(true);
    if (_trigger) _trigger->SetEnabled(true);
    flying_ = true;
    platform::Random& random = world().random();
    const float yaw = random.Range(-_randomDirection, _randomDirection);
    const float pitch = random.Range(-_randomDirection, _randomDirection);
    // Yaw and pitch are drawn separately, so at _randomDirection 5 a shot may stray up to 5
    // degrees either way on both axes.
    platform::Vector3 direction = platform::Quaternion::AngleAxis(yaw, platform::Vector3::Up()) * transform().forward();
    direction = platform::Quaternion::AngleAxis(pitch, platform::Vector3::Right()) * direction;
    if (platform::Rigidbody* body = _rigidbody.get()) {
        // Must come before the push, as forces do not move a kinematic body.
        body->SetIsKinematic(false);
        body->AddForce(direction * _speed, platform::ForceMode::VelocityChange);
    }
    flight_ = StartCoroutine(Flight());
}

platform::Routine Projectile::Flight() {
    while (true) {
        co_await platform::WaitFixedStep();
        platform::Rigidbody* body = _rigidbody.get();
        if (!body) continue;
        const platform::Vector3 v = body->velocity();
        // A bolt almost at rest has no direction to look along, so it keeps its rotation for this
        // step.
        if (v.SqrMagnitude() < 1e-6f) continue;
        const float step = world().time().fixedDeltaTime;
        body->SetRotation(platform::Quaternion::RotateTowards(body->rotation(), platform::Quaternion::LookRotation(v),
                                                               _rotateSpeed * step));
    }
}

void Projectile::OnTriggerEnter(platform::Collider& other) {
    if (!flying_ || other.gameObject().layer != LAYER_UNITS) return;
    // A unit already broken in this step, or a trigger on the units' layer
    // that is no unit, lets the bolt fly on.
    Unit* unit = other.gameObject().GetComponentInParent<Unit>();
    if (!unit || !unit->CanBeHit()) return;
    // Cleared before the hit is reported, so one bolt damages one unit even if it touches further
    // colliders in the same step.
    flying_ = false;
    if (_trigger) _trigger->SetEnabled(false);
    StopCoroutine(flight_);
    if (_trailRenderer) _trailRenderer->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    _scaleTween.Kill();
    transform().SetLocalScale(_defaultScale);
    // Parented before the hit is reported, so that localPosition is measured within the struck
    // collider and the bolt moves along with it.
    transform().SetParent(&other.transform());
    unit->ProjectileHit(_damage, *this, transform().localPosition());
}

void Projectile::Disable() {
    // A swap can come while the bolt is still growing in; two tweens would then pull the scale in
    // opposite directions.
    _scaleTween.Kill();
    transform().SetParent(nullptr);
    const platform::Ref<platform::GameObject> object(&gameObject());
    _scaleTween = platform::Tween::Scale(transform(), _defaultScale * 0.01f, 0.3f)
                      .SetLink(gameObject())
                      .OnComplete([object] {
                          if (object) object->SetActive(false);
                      });
}

}  // namespace BonusLevel
