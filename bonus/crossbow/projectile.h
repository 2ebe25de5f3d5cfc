#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class BoxCollider;
class LineRenderer;
class Renderer;
class Rigidbody;
}  // namespace platform

namespace BonusLevel {

class Crossbow;

// A crossbow bolt: sits loaded, flies under physics once fired, and sticks in
// the first shield unit whose trigger it enters.
class Projectile : public platform::Component {
public:
    static constexpr int LAYER_UNITS = 23;

    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<platform::LineRenderer> _trailRenderer;
    platform::Ref<platform::BoxCollider> _trigger;
    platform::Ref<platform::Renderer> _renderer;
    float _speed = 10;
    float _rotateSpeed = 1;
    int _damage = 1;
    float _randomDirection = 5;

    void Initialize(Crossbow& crossbow);
    void Shoot();
    // Leaves its parent, shrinks away and hides.
    void Disable();
    [[nodiscard]] platform::Transform& GetTransform() const { return transform(); }
    [[nodiscard]] platform::Renderer* GetRenderer() const { return _renderer.get(); }
    [[nodiscard]] bool Flying() const noexcept { return flying_; }

    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Flight();

    platform::RoutineHandle flight_;
    platform::TweenHandle _scaleTween;
    platform::Vector3 _defaultScale = platform::Vector3::One();
    bool flying_ = false;
};

}  // namespace BonusLevel
