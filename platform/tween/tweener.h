#pragma once

#include <functional>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/easing.h"
#include "platform/tween/link_behaviour.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween_update.h"

namespace platform {

class SequenceTweener;
class Tweens;

// One running tween: timing, loops, ease and callbacks. What it animates is
// given by two hooks: `setup` captures start values once the tween first runs
// (after its delay), `apply` writes the value for an eased fraction. Owned by
// the Tweens module (or by the sequence it was added to); game code holds a
// TweenHandle.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    using Setup = std::function<bool(Tweener&)>;                        // false: the target is gone
    using Apply = std::function<void(Tweener&, float eased, int loops)>;  // loops: incremental offset
    using Callback = std::function<void()>;

    Tweener() = default;
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Settings (read when the tween runs; most are fixed once it has started).
    float duration = 0;  // seconds, or units per second when speedBased
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::kDefaultOvershoot;
    std::function<float(float)> customEase;  // used when ease is Custom
    TweenUpdate updateType = TweenUpdate::Normal;
    bool ignoreTimeScale = false;
    bool speedBased = false;
    bool autoKill = true;
    bool relative = false;
    float timeScale = 1;
    const void* target = nullptr;  // for Kill/Complete by target
    Ref<GameObject> link;
    bool hasLink = false;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    // The animated object itself: the tween stops writing once it is gone.
    Ref<Object> guard;
    bool hasGuard = false;
    const GameObject* guardOwner = nullptr;
    // A component or object given as the target: the tween dies with it.
    Ref<Object> targetGuard;
    bool hasTargetGuard = false;

    Callback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;
    Setup setup;
    Apply apply;
    // Size of the change (distance, angle...) for speed-based durations.
    std::function<float(Tweener&)> measure;

    // State.
    [[nodiscard]] bool killed() const noexcept { return killed_; }
    [[nodiscard]] bool playing() const noexcept { return playing_; }
    [[nodiscard]] bool complete() const noexcept { return complete_; }
    [[nodiscard]] bool started() const noexcept { return startupDone_; }
    [[nodiscard]] bool nested() const noexcept { return parent_ != nullptr; }
    [[nodiscard]] int completedLoops() const noexcept { return completedLoops_; }
    // Seconds after the delay, across loops.
    [[nodiscard]] float Elapsed() const noexcept { return completedLoops_ * duration + position_; }
    [[nodiscard]] float position() const noexcept { return position_; }
    [[nodiscard]] float elapsedDelay() const noexcept { return elapsedDelay_; }
    // duration x loops (infinite for endless loops).
    [[nodiscard]] float FullDuration() const;
    // Delay plus one pass of every loop; endless loops count once (used by sequences).
    [[nodiscard]] float TimelineLength() const;
    [[nodiscard]] float EaseValue(float t) const;

    // Advances by dt seconds (already scaled) from the owner's step.
    void Advance(float dt);
    // Goes to `elapsed` seconds after the delay, running callbacks on the way.
    void GotoElapsed(float elapsed);
    // From a sequence: `local` is the time since the tween's own start, delay included.
    void GotoNested(float local);
    // Skips the delay and jumps to `elapsed`; a completed auto-kill tween dies.
    void GotoAfterDelay(float elapsed);
    void Complete();
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    void Play();
    void Pause();
    void Kill(bool completeFirst = false);

protected:
    // Captures start values; false kills the tween.
    virtual bool Startup();
    // Writes the state for `fraction` (0..1) of loop `loopIndex`.
    virtual void Render(int loopIndex, float fraction);
    // Back to the start as a jump (no callbacks passed on the way).
    virtual void RenderRewound() { Render(0, 0); }
    [[nodiscard]] bool StartupIfNeeded();
    [[nodiscard]] bool TargetAlive() const { return (!hasGuard || guard) && (!hasTargetGuard || targetGuard); }

private:
    friend class Tweens;
    friend class SequenceTweener;
    void Fire(Callback& cb);

    Tweens* owner_ = nullptr;
    SequenceTweener* parent_ = nullptr;
    bool killed_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool delayDone_ = false;
    bool startupDone_ = false;
    bool startFired_ = false;
    float elapsedDelay_ = 0;
    float position_ = 0;
    int completedLoops_ = 0;
};

}  // namespace platform
