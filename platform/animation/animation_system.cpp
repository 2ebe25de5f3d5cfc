/*
 * Drives the registered animators, clip players and timelines from the world's frame phases.
 * OnPhase passes both the frame and the physics phase to animators and clip players, whose Tick is
 * told which one it is, while timelines step per frame only. StepAll walks a copy of each list, so
 * Add and Remove may be called from inside a step.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline_player.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// Steps a snapshot: a step may enable, disable or destroy others. The
// snapshot lives in `scratch`, which keeps its storage between frames.
template <class T, class F>
void StepAll(std::vector<Ref<T>>& list, std::vector<Ref<T>>& scratch, F&& step) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    // Moved out of the member so the loop owns its storage. A component added during the pass
    // waits for the next one; one disabled or destroyed meanwhile is skipped by the check in the
    // loop.
    std::vector<Ref<T>> snapshot = std::move(scratch);
    snapshot.assign(list.begin(), list.end());
    for (const Ref<T>& r : snapshot) {
        T* c = r.get();
        if (c && c->isActiveAndEnabled()) step(*c);
    }
    snapshot.clear();
    scratch = std::move(snapshot);
}

}  // namespace

void AnimationSystem::Add(Animator& a) { animators_.emplace_back(&a); }
void AnimationSystem::Remove(Animator& a) { std::erase(animators_, Ref<Animator>(&a)); }
void AnimationSystem::Add(Animation& a) { animations_.emplace_back(&a); }
void AnimationSystem::Remove(Animation& a) { std::erase(animations_, Ref<Animation>(&a)); }
void AnimationSystem::Add(TimelinePlayer& t) { timelines_.emplace_back(&t); }
void AnimationSystem::Remove(TimelinePlayer& t) { std::erase(timelines_, Ref<TimelinePlayer>(&t)); }

void AnimationSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Routines && phase != FramePhase::FixedStep) return;
    const bool physics = phase == FramePhase::FixedStep;
    const Time& time = world().time();
    StepAll(animators_, animatorScratch_, [&](Animator& a) { a.Tick(time, physics); });
    StepAll(animations_, animationScratch_, [&](Animation& a) { a.Tick(time, physics); });
    if (!physics) StepAll(timelines_, timelineScratch_, [&](TimelinePlayer& t) { t.Tick(time); });
}

}  // namespace platform
