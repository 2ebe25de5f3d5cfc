/*
 * Holds one test on a named parameter; the mode decides whether the threshold matters.
 */
#pragma once

#include <string>

#include "platform/animation/animator_condition_mode.h"

namespace platform {

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

}  // namespace platform
