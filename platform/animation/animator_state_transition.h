#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_condition.h"

namespace platform {

// A way out of a state (or out of any state). It fires when every condition
// holds and, with an exit time, when the source state's normalized time passes
// it: below 1 once per loop at that fraction, from 1 on at any time after.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // cross-fade length; 0 switches at once
    bool hasFixedDuration = true;  // seconds; otherwise a fraction of the source state's length
    float offset = 0;    // normalized start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

}  // namespace platform
