#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_state.h"
#include "platform/animation/animator_state_transition.h"

namespace platform {

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    float defaultWeight = 1;  // the first layer always weighs 1
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the current state's
};

}  // namespace platform
