#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

class BossGameplay_Boss_Dragon;

// The dragon's fire ball: spat out fast, it slows to its cruise speed and
// wrecks the first tower it touches; anything else but a projectile puts it
// out. A ball that touches nothing goes out after its longest flight.
class BossGameplay_Boss_DragonBall : public platform::Component {
public:
    // Launch: the speed falls from ten times the cruise speed over this long,
    // while the ball grows from a hundredth of its size over the shorter time;
    // it cannot touch anything before it has grown.
    static constexpr float kLaunchBoost = 10;
    static constexpr float kSlowDownSeconds = 0.75f;
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kGrowFrom = 0.01f;
    // Below this height the ball has left the field.
    static constexpr float kLowestHeight = -20;

    // ---- authored ----
    platform::Ref<platform::Collider> _collider;
    platform::Ref<platform::Rigidbody> _rigidbody;
    float _flyingSpeed = 10;
    // Game seconds of flight before a ball that touched nothing goes out.
    float _longestFlight = 12;

    // ---- run-time ----
    platform::TweenHandle _speedTween;
    platform::TweenHandle _growTween;
    platform::Ref<BossGameplay_Boss_Dragon> _owner;
    platform::Vector3 _velocity;
    float _flown = 0;
    bool _paused = false;
    bool _spent = false;

    void SetFlyDirection(platform::Vector3 flyDirection, BossGameplay_Boss_Dragon* owner);
    // Puts the ball out with its effect and sound; the ball's object goes with it.
    void DestroyBall();
    void OnPauseBoss();
    void OnResumeBoss();

    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
