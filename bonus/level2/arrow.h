#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Collider;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace platform

namespace BonusLevel2 {

class BonusLevel2Manager;

// The rope arrow: it flies along the world's z on its own once let go; a
// finger dragging up and down steers its height. It trails the rope, catches
// the keys whose rings it passes, and ends its flight at the tower.
class Arrow : public platform::Component {
public:
    enum class State { Default = 0, Aiming = 1, Flying = 2, Triggered = 3 };

    static constexpr int LAYER_TOWER = 22;   // the keys, which the aim ray looks for
    static constexpr int LAYER_GROUND = 25;  // the tower: the flight ends on it

    // Spins about the arrow's own axis in flight (its z: the figure lies along it).
    platform::Ref<platform::Transform> _parentTransform;
    platform::Ref<platform::Transform> _endPointTransform;  // the tail, where the rope is tied
    platform::Ref<platform::TrailRenderer> _trailRenderer;
    platform::Ref<platform::Collider> _trigger;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<platform::ParticleSystem> _towerHitParticles;
    float _flySpeed = 8;
    float _dragSens = 40;
    float _dragLerp = 8;
    float _rotationSpeed = 6;
    // Steering stops pushing below and above these heights.
    float _lowestSteerHeight = 4.2f;
    float _highestSteerHeight = 8;

    void Initialize(BonusLevel2Manager& manager);
    void SpawnInLongbow(platform::Transform& longbowTransform, const platform::Transform& arrowStartPosition);
    void Shoot(const platform::Vector3& camDirection);
    [[nodiscard]] platform::Vector3 GetInputPos() const;
    void OnTriggerEnter(platform::Collider& other) override;

    [[nodiscard]] State CurrentState() const noexcept { return _CurrentState; }
    // The index of the next key to meet, in cannon order.
    [[nodiscard]] int NextKey() const noexcept { return nextKey_; }
    [[nodiscard]] float StartShootHeight() const noexcept { return _startShootHeight; }

private:
    platform::Routine Flight();
    void HitTower();
    void UpdateRope(const platform::Vector3& position);
    [[nodiscard]] platform::Vector3 Tail() const;

    State _CurrentState = State::Default;
    platform::Ref<BonusLevel2Manager> _bonusLevel2Manager;
    platform::Vector3 _defaultArrowScale = platform::Vector3::One();
    platform::TweenHandle _scaleTween, _parentRotateTween;
    platform::RoutineHandle flight_;
    platform::Vector3 _previousTapPos;
    float _startShootHeight = 0;
    platform::Vector3 _previousAddRopeNodePosition;
    int nextKey_ = 0;
    bool hit_ = false;
};

}  // namespace BonusLevel2
