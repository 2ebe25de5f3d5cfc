#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_state_transition.h"
#include "platform/math/vector3.h"

namespace platform {

struct AnimatorState {
    std::string name;
    std::string tag;
    AnimationClip clip;  // length, looping and events
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying speed, when set
    std::vector<AnimatorStateTransition> transitions;
    // Root motion applied while applyRootMotion is on: local units per second
    // and Euler degrees per second at speed 1.
    Vector3 rootVelocity;
    Vector3 rootAngularVelocity;
};

}  // namespace platform
