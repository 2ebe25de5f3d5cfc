/*
 * Keeps the list of tweens and advances those whose update type matches the current frame phase.
 * Killed or detached tweens are only marked at first; Compact takes them out once no loop over the
 * list is running. Callbacks may add, kill or detach tweens in mid-loop, so the loops that run
 * them walk by index up to a count taken at the start and hold their own pointer to the current
 * tween.
 */
#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/core/frame_guard.h"
#include "platform/core/world.h"
#include "platform/tween/tweener.h"

namespace platform {

Tweens::Tweens(World& world) : WorldModule(world) {}

Tweens::~Tweens() {
    // A tween can outlive this module through another shared pointer; without this its Kill would
    // call a destroyed owner.
    for (auto& t : tweens_) t->owner_ = nullptr;
}

Tweens& Tweens::Current() { return World::Current().Module<Tweens>(); }

void Tweens::Add(const std::shared_ptr<Tweener>& tween) {
    // A second entry would advance the same tween twice per step.
    if (!tween || tween->owner_ == this) return;
    tween->owner_ = this;
    tweens_.push_back(tween);
}

void Tweens::OnKilled() {
    dirty_ = true;
    // Erasing during a loop would shift the indices it walks, so the last loop to finish compacts
    // instead.
    if (iterating_ == 0) Compact();
}

void Tweens::Detach(Tweener& tween) {
    // The tween stays alive; the cleared owner is what makes Compact drop it and running loops
    // skip it.
    tween.owner_ = nullptr;
    dirty_ = true;
    if (iterating_ == 0) Compact();
}

void Tweens::Compact() {
    if (!dirty_) return;
    // Cleared first, so a kill made while tweens are destroyed below marks the list again.
    dirty_ = false;
    // Moved out first: destroying a tween may run code that adds new ones.
    std::vector<std::shared_ptr<Tweener>> dropped = std::move(dropped_);
    std::erase_if(tweens_, [&](const std::shared_ptr<Tweener>& t) {
        if (!t->killed() && t->owner_ == this) return false;
        // This extra reference delays the destructors until the list is whole again; they can run
        // at the clear below. The emptied vector is then kept to reuse its memory.
        dropped.push_back(t);
        return true;
    });
    dropped.clear();
    dropped_ = std::move(dropped);
}

void Tweens::OnPhase(FramePhase phase) {
    const Time& time = world().time();
    switch (phase) {
        case FramePhase::Tweens: Step(TweenUpdate::Normal, time.deltaTime, time.unscaledDeltaTime); break;
        case FramePhase::Late: Step(TweenUpdate::Late, time.deltaTime, time.unscaledDeltaTime); break;
        case FramePhase::FixedStep:
            Step(TweenUpdate::Fixed, time.fixedDeltaTime, time.fixedUnscaledDeltaTime);
            break;
        default: break;
    }
}

void Tweens::Step(TweenUpdate type, float scaledDelta, float unscaledDelta) {
    // A counter and not a flag, as a callback may start another loop, for example by killing a
    // target's tweens, and only the outermost one may compact.
    ++iterating_;
    // Tweens added during the step wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy survives a reallocation of the list when a callback adds a tween.
        const std::shared_ptr<Tweener> t = tweens_[i];
        if (t->killed() || t->owner_ != this || t->updateType != type) continue;
        if (t->hasLink) {
            const GameObject* o = t->link.get();
            if (!o) {
                t->Kill();
                continue;
            }
            if (!o->activeInHierarchy()) {
                if (t->linkBehaviour == LinkBehaviour::KillOnDisable) {
                    t->Kill();
                    continue;
                }
                // Only the step is skipped; the playing flag and the time reached stay as they
                // are, so the tween resumes when the object is active again.
                if (t->linkBehaviour == LinkBehaviour::PauseOnDisable) continue;
            }
        }
        // Checked before advancing, so setup and the setters do not run on a destroyed target.
        if ((t->hasGuard && !t->guard) || (t->hasTargetGuard && !t->targetGuard)) {
            t->Kill();
            continue;
        }
        // A completed tween without auto-kill rests here in the list until it is rewound,
        // restarted or killed.
        if (!t->playing() || t->complete()) continue;
        // A setter that throws would throw again every step: the tween dies.
        const float dt = (t->ignoreTimeScale ? unscaledDelta : scaledDelta) * t->timeScale;
        if (!RunGuarded("A tween", t->guard.get() ? t->guard.get() : t->link.get(), [&] { t->Advance(dt); })) {
            t->Kill();
            continue;
        }
        // Advance does not kill on completion, so onComplete has already run by the time onKill
        // does.
        if (t->complete() && t->autoKill) t->Kill();
    }
    --iterating_;
    if (iterating_ == 0) Compact();
}

template <class F>
int Tweens::ForTarget(const void* target, F&& f) {
    // A null target selects the whole list, which KillAll relies on; the calls that take a target
    // turn null away first. The result counts tweens visited, including those on which the call
    // changes nothing, such as pausing a paused one.
    ++iterating_;
    int n = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tweener> t = tweens_[i];
        if (t->killed() || t->owner_ != this) continue;
        if (target && t->target != target) continue;
        f(*t);
        ++n;
    }
    --iterating_;
    if (iterating_ == 0) Compact();
    return n;
}

int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return ForTarget(target, [&](Tweener& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    return ForTarget(nullptr, [&](Tweener& t) { t.Kill(complete); });
}

int Tweens::Complete(const void* target) {
    if (!target) return 0;
    return ForTarget(target, [](Tweener& t) { t.Complete(); });
}

int Tweens::Pause(const void* target) {
    if (!target) return 0;
    return ForTarget(target, [](Tweener& t) { t.Pause(); });
}

int Tweens::Play(const void* target) {
    if (!target) return 0;
    return ForTarget(target, [](Tweener& t) { t.Play(); });
}

int Tweens::Restart(const void* target) {
    if (!target) return 0;
    return ForTarget(target, [](Tweener& t) { t.Restart(); });
}

bool Tweens::IsTweening(const void* target, bool alsoPaused) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tweener>& t) {
        // A completed tween that was kept still counts here, and a null target matches tweens that
        // have none set.
        return !t->killed() && t->owner_ == this && t->target == target && (alsoPaused || t->playing());
    });
}

int Tweens::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tweener>& t) {
        // The owner test leaves out detached tweens still waiting to be compacted.
        return !t->killed() && t->owner_ == this;
    }));
}

int Tweens::PlayingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tweener>& t) {
        return !t->killed() && t->owner_ == this && t->playing() && !t->complete();
    }));
}

void Tweens::OnObjectDestroyed(GameObject& object) {
    ++iterating_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tweener> t = tweens_[i];
        if (t->killed() || t->owner_ != this) continue;
        // Kills at once, without waiting for the next step to notice the lost reference. The guard
        // owner is only compared by address, not dereferenced.
        if ((t->hasLink && t->link.get() == &object) || t->guardOwner == &object) t->Kill();
    }
    --iterating_;
    if (iterating_ == 0) Compact();
}

}  // namespace platform
