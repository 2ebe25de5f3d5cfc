#pragma once

#include <cstdint>

#include "framework/audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Animation;
class BoxCollider;
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace platform

class BossGameplay_CharInterface;
class BossGameplay_Manager;

// Everything the player's side throws at the bosses: taken from a pool, held
// in a bow, shot, steered every physics step and, at its first contact, stuck
// into what it met (or splashed, or burst) by that object's layer. A boss hit
// goes to the owner, which deals the damage. Back to its pool after a delay.
class BossGameplay_Arrow : public platform::Component {
public:
    enum class State : std::int32_t { Default = 0, Aiming = 1, Flying = 2, Triggered = 3 };

    // Below this height a projectile has left the field for good.
    static constexpr float kLostBelow = -30;
    // Apparent seconds of flight (slow motion counted as normal time) after
    // which a projectile that met nothing lands where it is.
    static constexpr float kLongestFlight = 8;
    // The layer reported for such a landing: nothing was met.
    static constexpr int kNeutralLayer = 0;

    // ---- authored ----
    platform::Ref<platform::Animation> _onTriggerEnterAnimation;
    platform::Ref<platform::TrailRenderer> _trailRenderer;
    platform::Ref<platform::BoxCollider> _trigger;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<platform::Transform> _meshParentTransform;
    bool _onTriggerFXEnabled = false;
    audioManager::FxType _onTriggerFX = audioManager::FxType::arrowHit;
    platform::Event<> OnArrowActivated;
    platform::Event<> OnArrowTriggerEnter;

    // ---- run-time ----
    State _CurrentState = State::Default;
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    platform::Vector3 _defaultArrowScale = platform::Vector3::One();
    bool _triggered = false;

    void Initialize(BossGameplay_Manager& manager);
    void SpawnInLongbow(BossGameplay_CharInterface& owner, platform::Transform& longbowTransform,
                        platform::Transform& arrowStartPosition, bool scaleFromZero);
    void Shoot(platform::Vector3 direction, bool soundHalfVolume);
    void Enable();
    void Disable();
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] platform::Transform& GetTransform() const { return transform(); }
    // The owner while it exists.
    [[nodiscard]] BossGameplay_CharInterface* Owner() const;
    void PlayTriggerSound();

    virtual void FlyRotate(platform::Vector3 velocity, float twistSpeed);
    [[nodiscard]] virtual float GetResetDelay() const;
    virtual void SetParentOnTrigger(platform::Transform& parent);
    virtual void ResetProjectile();

    void OnTriggerEnter(platform::Collider& other) override;
    bool HandleMessage(std::string_view name) override;

protected:
    // Lands the projectile where it is: nothing was met (it fell off the world
    // or flew too long). Reported as a landing on no layer, and back to the pool.
    void TimeOut();
    platform::Routine Flight();
    void ResetLater(float seconds);
    // The flight's physics-step duration, counted apparent (1 / factor in slow motion).
    float apparentFlight_ = 0;
    bool defaultGravity_ = false;

private:
    void StopFlight();
    // Grows from `from` to `to` in the bow, in 0.4 s.
    void GrowInBow(platform::Vector3 from, platform::Vector3 to);
    BossGameplay_CharInterface* owner_ = nullptr;
    platform::Ref<platform::Component> ownerRef_;
    platform::RoutineHandle flight_;
    platform::DelayHandle reset_;
    // Kept for the projectile's life and restarted at each spawn in a bow (paused, not killed, when it
    // leaves): a tower archer's every shot would otherwise make a new one.
    platform::TweenHandle _scaleTween;
    platform::Vector3 growFrom_, growTo_;
};
