#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller_layer.h"
#include "platform/animation/animator_controller_parameter.h"

namespace platform {

// Authored state machine of an Animator: parameters and layers of states.
// Plain data, shared between every animator that uses it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string name, float defaultWeight = 1);
    // Adds a state to a layer (the first layer when `layer` is out of range).
    AnimatorState& AddState(std::string name, float length, bool loop, int layer = 0);

    [[nodiscard]] const AnimatorControllerParameter* FindParameter(std::string_view name) const;
    [[nodiscard]] int FindLayer(std::string_view name) const;
    [[nodiscard]] const AnimatorState* FindState(int layer, std::string_view name) const;
    [[nodiscard]] AnimatorState* FindState(int layer, std::string_view name);
};

}  // namespace platform
