/*
 * Describes one parameter by name and type, with separate default slots for float, int and bool
 * values.
 */
#pragma once

#include <string>

#include "platform/animation/animator_controller_parameter_type.h"

namespace platform {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace platform
