/*
 * Turns calls on a weak handle into reads and writes on the tween behind it, locking the pointer
 * only for the length of the call. Settings and queries go through Live, so they also reach a
 * tween inside a sequence; playback controls go through Controllable, which refuses such a tween.
 * Settings write straight into the tweener's public fields and take effect when the tweener next
 * reads them. The ones tied to startup are dropped once the tween has started.
 */
#include "platform/tween/tween_handle.h"

#include "platform/animation/animation_curve.h"
#include "platform/core/game_object.h"
#include "platform/tween/tweener.h"
#include "platform/tween/tweens.h"

namespace platform {

// An expired pointer is not the only dead case: a killed tween can stay in memory until its owner
// compacts the list or a caller lets go of it, so the flag is tested too. The returned pointer
// keeps the tween in memory while the caller works on it.
std::shared_ptr<Tweener> TweenHandle::Live() const {
    auto t = tween_.lock();
    return t && !t->killed() ? t : nullptr;
}

std::shared_ptr<Tweener> TweenHandle::Controllable() const {
    auto t = Live();
    return t && !t->nested() ? t : nullptr;
}

namespace {

// The default is looked up when SetEase is called and stored as a concrete ease, so a later change
// of the default leaves this tween alone.
Ease Resolve(Ease ease) { return ease == Ease::Default ? Tweens::Current().defaultEase : ease; }

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (auto t = Live()) t->ease = Resolve(ease);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease, float overshoot) const {
    if (auto t = Live()) {
        t->ease = Resolve(ease);
        t->overshoot = overshoot;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const {
    if (auto t = Live()) {
        t->ease = Ease::Custom;
        // A curve drawn over another range than 0..1 is read over its own span.
        const float start = curve.length() > 0 ? curve[0].time : 0.0f;
        const float end = curve.length() > 0 ? curve[curve.length() - 1].time : 1.0f;
        const float span = end > start ? end - start : 1.0f;
        // The lambda holds its own curve object, since the caller's may be gone by the time the
        // tween runs.
        t->customEase = [curve, start, span](float x) { return curve.Evaluate(start + x * span); };
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(std::function<float(float)> ease) const {
    // An empty function is ignored and the earlier ease stays in force.
    if (auto t = Live(); t && ease) {
        t->ease = Ease::Custom;
        t->customEase = std::move(ease);
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Startup runs only after the delay has passed, so a new delay would come too late then.
    // Rewinding does not clear started(), so a restarted tween keeps its old delay as well.
    // Negative values become 0.
    if (auto t = Live(); t && !t->started()) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (auto t = Live()) {
        // Any negative count is stored as -1 (endless) and 0 becomes a single pass: -5 gives -1, 0
        // gives 1, 3 stays 3.
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    // Startup turns the speed into seconds once, so the flag has no effect after that.
    if (auto t = Live(); t && !t->started()) t->speedBased = speedBased;
    return *this;
}

TweenHandle TweenHandle::SetUpdate(TweenUpdate update, bool ignoreTimeScale) const {
    if (auto t = Live()) {
        t->updateType = update;
        t->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool ignoreTimeScale) const {
    if (auto t = Live()) t->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenHandle TweenHandle::SetLink(GameObject& object, LinkBehaviour behaviour) const {
    if (auto t = Live()) {
        t->link = Ref<GameObject>(&object);
        // Kept apart from the reference, which reads as null once the object is destroyed; the
        // flag tells that case from a tween that was never linked.
        t->hasLink = true;
        t->linkBehaviour = behaviour;
    }
    return *this;
}

TweenHandle TweenHandle::SetTarget(const void* target) const {
    if (auto t = Live()) t->target = target;
    return *this;
}

TweenHandle TweenHandle::SetObjectTarget(const void* target, const Object* object) const {
    if (auto t = Live()) {
        t->target = target;
        t->targetGuard = Ref<Object>(const_cast<Object*>(object));
        // A null object leaves the guard off; otherwise the empty reference would look like a
        // destroyed target and the tween would be killed.
        t->hasTargetGuard = object != nullptr;
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (auto t = Live(); t && !t->started()) t->relative = relative;
    return *this;
}

TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    if (auto t = Live()) t->autoKill = autoKill;
    return *this;
}

TweenHandle TweenHandle::SetTimeScale(float scale) const {
    if (auto t = Live()) t->timeScale = scale;
    return *this;
}

// Defines one setter per callback field. A new function replaces the earlier one; callbacks are
// not chained.
#define KELDRATH_TWEEN_CALLBACK(Name, field)                      \
    TweenHandle TweenHandle::Name(std::function<void()> fn) const { \
        if (auto t = Live()) t->field = std::move(fn);              \
        return *this;                                               \
    }
KELDRATH_TWEEN_CALLBACK(OnStart, onStart)
KELDRATH_TWEEN_CALLBACK(OnPlay, onPlay)
KELDRATH_TWEEN_CALLBACK(OnPause, onPause)
KELDRATH_TWEEN_CALLBACK(OnUpdate, onUpdate)
KELDRATH_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
KELDRATH_TWEEN_CALLBACK(OnComplete, onComplete)
KELDRATH_TWEEN_CALLBACK(OnKill, onKill)
#undef KELDRATH_TWEEN_CALLBACK

void TweenHandle::Kill(bool complete) const {
    if (auto t = Controllable()) t->Kill(complete);
}

void TweenHandle::Complete() const {
    if (auto t = Controllable()) t->Complete();
}

void TweenHandle::Pause() const {
    if (auto t = Controllable()) t->Pause();
}

void TweenHandle::Play() const {
    if (auto t = Controllable()) t->Play();
}

void TweenHandle::TogglePause() const {
    // The playing flag stays set after completion, so toggling a finished tween that was kept
    // alive pauses it first.
    if (auto t = Controllable()) t->playing() ? t->Pause() : t->Play();
}

void TweenHandle::Restart(bool includeDelay) const {
    if (auto t = Controllable()) t->Restart(includeDelay);
}

void TweenHandle::Rewind(bool includeDelay) const {
    if (auto t = Controllable()) t->Rewind(includeDelay);
}

void TweenHandle::Goto(float seconds, bool andPlay) const {
    auto t = Controllable();
    if (!t) return;
    // The jump writes the value even on a paused tween. Play or Pause comes afterwards, so its
    // callback fires after those of the jump.
    t->GotoAfterDelay(seconds);
    // Reaching the end kills an auto-kill tween, and a callback may kill it too.
    if (t->killed()) return;
    if (andPlay) {
        t->Play();
    } else {
        t->Pause();
    }
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    auto t = Live();
    // Completion does not clear the playing flag, hence the second test. A tween still waiting out
    // its delay counts as playing.
    return t && t->playing() && !t->complete();
}

bool TweenHandle::IsComplete() const {
    auto t = Live();
    return t && t->complete();
}

bool TweenHandle::IsNested() const {
    auto t = Live();
    return t && t->nested();
}

float TweenHandle::Duration(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0;
    // Before a speed-based tween starts, its duration field still holds the speed, so the result
    // is not yet in seconds.
    return includeLoops ? t->FullDuration() : t->duration;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0;
    return includeLoops ? t->Elapsed() : t->position();
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0;
    const float total = includeLoops ? t->FullDuration() : t->duration;
    // A zero length cannot be divided by, so an instant tween reads 0 or 1. For a running tween of
    // 2 seconds and 4 loops, 0.5 seconds into the second loop, the result is 2.5 / 8 = 0.3125 with
    // loops and 0.5 / 2 = 0.25 without. An endless tween has an infinite total and reads 0 with
    // loops.
    if (!(total > 0)) return t->complete() ? 1.0f : 0.0f;
    return (includeLoops ? t->Elapsed() : t->position()) / total;
}

int TweenHandle::CompletedLoops() const {
    auto t = Live();
    return t ? t->completedLoops() : 0;
}

int TweenHandle::Loops() const {
    auto t = Live();
    return t ? t->loops : 0;
}

float TweenHandle::Delay() const {
    auto t = Live();
    return t ? t->delay : 0;
}

}  // namespace platform
