/*
 * Builds an AnimatorController by appending parameters, layers and states, and looks them up by
 * name with linear scans, so the earliest of any duplicates wins. States live inside a layer's
 * vector, and the first AddState creates a layer if there is none. Names are not checked for
 * uniqueness here.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <utility>

namespace platform {

// The returned reference points into the vector, so a later append can reallocate and leave it
// dangling; AddLayer and AddState share this rule.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string n, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(n);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string n, float defaultWeight) {
    AnimatorControllerLayer l;
    l.name = std::move(n);
    l.defaultWeight = defaultWeight;
    layers.push_back(std::move(l));
    return layers.back();
}

AnimatorState& AnimatorController::AddState(std::string n, float length, bool loop, int layer) {
    if (layers.empty()) AddLayer("Base Layer");
    // An out-of-range layer falls back to 0: with two layers, both -1 and 2 select layer 0.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) layer = 0;
    AnimatorState s;
    s.name = std::move(n);
    // The clip copies s.name because n has already been moved from.
    s.clip.name = s.name;
    s.clip.length = length;
    s.clip.wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
    auto& states = layers[static_cast<std::size_t>(layer)].states;
    states.push_back(std::move(s));
    return states.back();
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view n) const {
    auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == n; });
    return it == parameters.end() ? nullptr : &*it;
}

int AnimatorController::FindLayer(std::string_view n) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == n) return static_cast<int>(i);
    return -1;
}

const AnimatorState* AnimatorController::FindState(int layer, std::string_view n) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == n; });
    return it == states.end() ? nullptr : &*it;
}

AnimatorState* AnimatorController::FindState(int layer, std::string_view n) {
    // Dropping const is sound because this overload runs on a non-const controller; as_const
    // selects the other overload and avoids endless recursion.
    return const_cast<AnimatorState*>(std::as_const(*this).FindState(layer, n));
}

}  // namespace platform
