#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class BezierPath;
class BoxCollider;
class Collider;
class ParticleSystem;
class Renderer;
class Rigidbody;
}  // namespace platform

namespace BonusLevel {

class Coin;
class Projectile;
class UnitsController;

// A shield unit of the crossbow mode: absorbs hits, recoils, and at health 0
// breaks into pieces that carry the bolts stuck in it away.
class Unit : public platform::Component {
public:
    platform::Ref<Coin> _coin;
    platform::Ref<platform::BoxCollider> _trigger;
    platform::Ref<platform::Transform> _triggerTransform;
    platform::Ref<platform::Renderer> _renderer;
    platform::Ref<platform::ParticleSystem> _onDestroyFX;
    std::vector<platform::Ref<platform::Rigidbody>> _partsRigidbodies;
    std::vector<platform::Ref<platform::Collider>> _partsColliders;
    std::vector<platform::Ref<platform::Renderer>> _partsRenderers;
    int _health = 3;
    float _recoilAmount = 0.15f;
    float _recoilRotAmount = 20;
    float _partsForce = 3;
    float _partsTorque = 3;
    platform::Color _destroyedColor{0.35f, 0.35f, 0.35f, 1};
    bool _scaleOnDamage = true;
    float _scaleOnDamageAmount = 0.08f;
    float _moveUpOnDamageAmount = 0.05f;
    float _distOnPath = 0;

    void Initialize(UnitsController& controller);
    void SetDistOnPath(const platform::BezierPath& path, float distance);
    // Counted only while the unit still has health: a second bolt of the
    // step that broke it does not break it again.
    void ProjectileHit(int damage, Projectile& projectile, platform::Vector3 localPosition);
    void DestroyUnit();

    [[nodiscard]] bool CanBeHit() const noexcept { return _health > 0; }
    [[nodiscard]] float GetDistOnPath() const noexcept { return _distOnPath; }
    [[nodiscard]] Coin* GetCoin() const { return _coin.get(); }
    [[nodiscard]] int HitsCount() const noexcept { return _hitsCount; }
    // The unit's one property block: every colour change of its renderers goes through it.
    [[nodiscard]] const platform::MaterialPropertyBlock& PropertyBlock() const noexcept { return block_; }

private:
    void FadeColor(platform::Renderer& renderer, platform::Color target, float duration);
    platform::Routine FadeRoutine(platform::Ref<platform::Renderer> renderer, platform::Color target, float duration);

    platform::Ref<UnitsController> _unitsController;
    std::vector<platform::Ref<Projectile>> _projectiles;
    platform::MaterialPropertyBlock block_;
    platform::Vector3 _defaultScale = platform::Vector3::One();
    float _defaultY = 0;
    int _hitsCount = 0;
    platform::TweenHandle _recoilTween, _recoilRotationTween, _scaleTween, moveUpTween;
};

}  // namespace BonusLevel
