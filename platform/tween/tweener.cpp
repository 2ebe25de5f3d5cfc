/*
 * Runs the clock of one tween: step time is spent on the delay first, then elapsed time becomes a
 * loop index and a fraction, and the eased value is written through the hooks. Stepping, nested
 * driving, jumps and completion all lead to GotoElapsed, which starts the tween on first use and
 * fires the progress callbacks. Callbacks may kill the tween or drop its last owner, so killed_ is
 * read again after them and the methods that go on working hold a pointer to themselves.
 */
#include "platform/tween/tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/frame_guard.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

// Float sums of frame times land a hair short of a boundary; this closes the gap.
constexpr float kTimeEpsilon = 1e-5f;

}  // namespace

float Tweener::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(std::max(1, loops));
}

float Tweener::TimelineLength() const {
    // A delay of 1, duration of 2 and 3 loops give 7; with endless loops the same tween gives 3.
    return delay + duration * static_cast<float>(std::max(1, loops));
}

float Tweener::EaseValue(float t) const {
    if (ease == Ease::Custom && customEase) return customEase(t);
    if (ease == Ease::Linear) return t;
    return Easing::Evaluate(ease, t, overshoot);
}

void Tweener::Fire(Callback& cb) {
    if (!cb || killed_) return;
    // Run from a local, as the callback may replace itself; moved, as a copy of a large
    // capture allocates on every update.
    Callback running = std::move(cb);
    // A moved-from function has no guaranteed state, so it is emptied here. The empty field also
    // stops the callback from re-entering itself and shows below whether it set a replacement.
    cb = nullptr;
    RunGuarded("A tween callback", guard.get() ? guard.get() : link.get(), running);
    if (!cb && !killed_) cb = std::move(running);
}

bool Tweener::Startup() {
    // Runs before measure, which can then use the start values captured here.
    if (setup && !setup(*this)) return false;
    if (speedBased) {
        const float speed = duration;
        const float change = measure ? measure(*this) : 0.0f;
        // A speed of 4 over a change of 10 gives 2.5 seconds. A speed of 0 or less gives an
        // instant tween.
        duration = speed > 0 ? std::abs(change) / speed : 0.0f;
    }
    return true;
}

bool Tweener::StartupIfNeeded() {
    if (startupDone_) return true;
    // Set before Startup so a nested call cannot run it twice. Rewind leaves it set, so a restart
    // reuses the captured start values.
    startupDone_ = true;
    if (!TargetAlive() || !Startup()) {
        Kill();
        return false;
    }
    return true;
}

void Tweener::Render(int loopIndex, float fraction) {
    if (!TargetAlive() || !apply) return;
    int increments = 0;
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into loop 1 is eased
    // as 0.75.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;
    if (loopType == LoopType::Incremental) increments = loopIndex;
    apply(*this, EaseValue(fraction), increments);
}

void Tweener::Advance(float dt) {
    if (killed_ || !playing_ || complete_) return;
    const auto self = shared_from_this();
    if (!delayDone_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ + kTimeEpsilon < delay) return;
        // Time beyond the delay is passed on: with a delay of 1, 0.9 waited and a step of 0.3, the
        // tween itself advances 0.2. The clamp covers a delay accepted a hair early.
        dt = std::max(0.0f, elapsedDelay_ - delay);
        elapsedDelay_ = delay;
        delayDone_ = true;
    }
    GotoElapsed(Elapsed() + dt);
}

void Tweener::GotoElapsed(float elapsed) {
    if (killed_) return;
    const auto self = shared_from_this();
    // Must come before duration is read, as a speed-based startup replaces it.
    if (!StartupIfNeeded()) return;
    if (!startFired_) {
        startFired_ = true;
        Fire(onStart);
        if (killed_) return;
    }
    elapsed = std::max(0.0f, elapsed);
    const bool endless = loops < 0;
    const int loopCount = endless ? std::numeric_limits<int>::max() : std::max(1, loops);
    const int before = completedLoops_;
    const bool wasComplete = complete_;

    int after = 0;
    float fraction = 0;
    bool done = false;
    if (duration <= 0) {
        // An instant tween finishes whenever it is reached (an endless one once per step).
        after = endless ? before + 1 : loopCount;
        done = !endless;
        fraction = 1;
    } else if (!endless && elapsed + kTimeEpsilon >= duration * static_cast<float>(loopCount)) {
        after = loopCount;
        done = true;
        fraction = 1;
    } else {
        // With duration 2 and 3 loops, elapsed 5 gives after = 2 and fraction 0.5. The epsilon can
        // round up into the next loop, which makes the remainder slightly negative, so it is
        // clamped.
        after = static_cast<int>(std::floor((elapsed + kTimeEpsilon) / duration));
        const float pos = std::max(0.0f, elapsed - static_cast<float>(after) * duration);
        fraction = std::min(1.0f, pos / duration);
    }

    // Finish each loop crossed on the way so sequences pass their callbacks.
    int stepsDone = 0;
    // Going from 0 to 5 seconds with duration 2 writes the ends of loops 0 and 1 before the middle
    // of loop 2. A backward jump skips this, so it fires no step callbacks.
    for (int l = before; l < after && !killed_; ++l) {
        Render(l, 1);
        ++stepsDone;
    }
    if (killed_) return;
    // Stored before the callbacks fire, so they read the new state.
    completedLoops_ = after;
    position_ = done ? duration : fraction * duration;
    complete_ = done;
    if (!done) {
        Render(after, fraction);
    } else if (stepsDone == 0) {
        // No loop was crossed because the tween was already at its end; the end value is written
        // again.
        Render(loopCount - 1, 1);
    }
    Fire(onUpdate);
    for (int i = 0; i < stepsDone && !killed_; ++i) Fire(onStepComplete);
    // Fires on the change to complete only; a tween moved back and finished again fires it again.
    if (done && !wasComplete) Fire(onComplete);
}

void Tweener::GotoNested(float local) {
    if (killed_) return;
    if (local + kTimeEpsilon < delay) {
        // A sequence going backwards into the delay puts the tween back at its start, but only if
        // it had left it.
        if (startupDone_ && (completedLoops_ > 0 || position_ > 0 || complete_)) GotoElapsed(0);
        return;
    }
    GotoElapsed(std::max(0.0f, local - delay));
}

void Tweener::GotoAfterDelay(float elapsed) {
    if (killed_) return;
    const auto self = shared_from_this();
    delayDone_ = true;
    elapsedDelay_ = delay;
    GotoElapsed(elapsed);
    // A nested tween is kept alive for its sequence, which may play it again.
    if (complete_ && autoKill && !parent_) Kill();
}

void Tweener::Complete() {
    if (killed_ || complete_ || loops < 0) return;
    const auto self = shared_from_this();
    delayDone_ = true;
    elapsedDelay_ = delay;
    GotoElapsed(FullDuration());
    if (complete_ && autoKill && !parent_) Kill();
}

void Tweener::Rewind(bool includeDelay) {
    if (killed_) return;
    const auto self = shared_from_this();
    // Before startup there are no captured start values to write back.
    if (startupDone_) {
        completedLoops_ = 0;
        position_ = 0;
        complete_ = false;
        RenderRewound();
    }
    complete_ = false;
    elapsedDelay_ = includeDelay ? 0.0f : delay;
    delayDone_ = !includeDelay || delay <= 0;
    // Cleared without onPause, which lets Play in Restart go through and fire onPlay.
    playing_ = false;
}

void Tweener::Restart(bool includeDelay) {
    Rewind(includeDelay);
    Play();
}

void Tweener::Play() {
    if (killed_ || playing_) return;
    playing_ = true;
    Fire(onPlay);
}

void Tweener::Pause() {
    if (killed_ || !playing_) return;
    playing_ = false;
    Fire(onPause);
}

void Tweener::Kill(bool completeFirst) {
    if (killed_) return;
    const auto self = shared_from_this();
    if (completeFirst) {
        const bool keep = autoKill;
        // Switched off so that Complete does not kill the tween itself and the kill below happens
        // in one place.
        autoKill = false;
        Complete();
        autoKill = keep;
        if (killed_) return;
    }
    // Set before onKill, so a Kill from inside that callback returns at once. Fire refuses killed
    // tweens, so the callback is called directly, from a copy in case it replaces the field.
    killed_ = true;
    playing_ = false;
    if (onKill) {
        const Callback cb = onKill;
        cb();
    }
    if (owner_) owner_->OnKilled();
}

}  // namespace platform
