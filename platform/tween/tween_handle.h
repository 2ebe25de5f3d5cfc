#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/link_behaviour.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween_update.h"

namespace platform {

class AnimationCurve;
class GameObject;
class Tweener;

// Weak, copyable handle to a tween. Settings return a copy of the handle so
// they chain; on a killed tween every call is a harmless no-op and queries read
// as inactive. Settings that shape the start (delay, speed-based, relative)
// should be given before the tween's first step.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tweener> tween) : tween_(std::move(tween)) {}

    TweenHandle SetEase(Ease ease) const;
    // Back: overshoot amount (default 1.70158).
    TweenHandle SetEase(Ease ease, float overshoot) const;
    TweenHandle SetEase(const AnimationCurve& curve) const;
    TweenHandle SetEase(std::function<float(float)> ease) const;
    TweenHandle SetDelay(float seconds) const;
    // -1 loops forever (not inside a sequence).
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The duration becomes a speed in units (or degrees) per second.
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    TweenHandle SetUpdate(TweenUpdate update, bool ignoreTimeScale = false) const;
    TweenHandle SetUpdate(bool ignoreTimeScale) const;
    // The tween dies with the object (and follows `behaviour` while it is inactive).
    TweenHandle SetLink(GameObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const;
    TweenHandle SetTarget(const void* target) const;
    // A scene object or component as the target: the tween also stops once it
    // is destroyed, so a setter into its fields never runs after it is freed.
    template <class T>
        requires std::is_base_of_v<Object, T>
    TweenHandle SetTarget(const T* target) const {
        return SetObjectTarget(target, target);
    }
    // The end value is an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    // With false the tween stays after completing, so it can be restarted.
    TweenHandle SetAutoKill(bool autoKill) const;
    TweenHandle SetTimeScale(float scale) const;

    TweenHandle OnStart(std::function<void()> fn) const;
    TweenHandle OnPlay(std::function<void()> fn) const;
    TweenHandle OnPause(std::function<void()> fn) const;
    TweenHandle OnUpdate(std::function<void()> fn) const;
    TweenHandle OnStepComplete(std::function<void()> fn) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    TweenHandle OnKill(std::function<void()> fn) const;

    // Controls of a tween inside a sequence are ignored: the sequence drives it.
    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const;
    // Jumps to `seconds` after the delay (across loops).
    void Goto(float seconds, bool andPlay = false) const;

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool IsNested() const;
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    [[nodiscard]] float ElapsedPercentage(bool includeLoops = true) const;
    [[nodiscard]] int CompletedLoops() const;
    [[nodiscard]] int Loops() const;
    [[nodiscard]] float Delay() const;
    explicit operator bool() const { return IsActive(); }

    [[nodiscard]] std::shared_ptr<Tweener> Lock() const { return tween_.lock(); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.Lock() == b.Lock(); }

protected:
    // The tween when alive; nullptr for a killed one.
    [[nodiscard]] std::shared_ptr<Tweener> Live() const;
    // Alive and not inside a sequence.
    [[nodiscard]] std::shared_ptr<Tweener> Controllable() const;

private:
    TweenHandle SetObjectTarget(const void* target, const Object* object) const;

    std::weak_ptr<Tweener> tween_;
};

}  // namespace platform
