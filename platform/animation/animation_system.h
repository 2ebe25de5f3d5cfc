#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_module.h"

namespace platform {

class Animation;
class Animator;
class TimelinePlayer;

// Steps the enabled animators, clip players and timeline players: per frame
// after the frame-stepped routines (before the tween step and the late steps),
// and on physics steps for those that ask for it. Components register
// themselves while enabled.
class AnimationSystem final : public WorldModule {
public:
    explicit AnimationSystem(World& world) : WorldModule(world) {}

    void Add(Animator& a);
    void Remove(Animator& a);
    void Add(Animation& a);
    void Remove(Animation& a);
    void Add(TimelinePlayer& t);
    void Remove(TimelinePlayer& t);

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<TimelinePlayer>> timelines_;
    // Storage for the per-frame snapshots of the lists above.
    std::vector<Ref<Animator>> animatorScratch_;
    std::vector<Ref<Animation>> animationScratch_;
    std::vector<Ref<TimelinePlayer>> timelineScratch_;
};

}  // namespace platform
